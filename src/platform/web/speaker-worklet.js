// The speaker in an AudioWorklet: the project's synthesiser, compiled to a
// module of its own (speaker.wasm), fed with the game's frame-stamped
// speaker changes.
class SpeakerProcessor extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const module = new WebAssembly.Module(options.processorOptions.wasm);
    const imports = {};
    for (const entry of WebAssembly.Module.imports(module)) {
      imports[entry.module] = imports[entry.module] || {};
      imports[entry.module][entry.name] = () => 0;  // nothing it calls matters here
    }
    this.synth = new WebAssembly.Instance(module, imports).exports;
    if (this.synth._initialize) this.synth._initialize();
    this.port.onmessage = (event) => this.synth.speaker_post(...event.data);
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    const at = this.synth.speaker_render(out.length);
    out.set(new Float32Array(this.synth.memory.buffer, at, out.length));
    return true;
  }
}

registerProcessor('divotcraft-speaker', SpeakerProcessor);
