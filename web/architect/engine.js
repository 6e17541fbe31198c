// The game's own loader, checks and renderer, compiled to WebAssembly
// (architect.wasm): a hole's plain text in, the game's findings and pictures out.
export const VIEWS = {overhead: 0, palm: 1, pine: 2};
export const WIDTH = 320, HEIGHT = 200;

const encoder = new TextEncoder();

export async function startEngine() {
  const wasm = await createArchitect();  // from architect.js
  // Copies bytes into the module for one call.
  const withBytes = (bytes, call) => {
    const at = wasm._malloc(Math.max(1, bytes.length));
    wasm.HEAPU8.set(bytes, at);
    try {
      return call(at, bytes.length);
    } finally {
      wasm._free(at);
    }
  };
  const output = () => wasm.HEAPU8.slice(wasm._architect_output(),
                                         wasm._architect_output() + wasm._architect_output_length());
  return {
    // The loader's verdict and the checks, as a report object.
    load(plainText) {
      withBytes(encoder.encode(plainText), (at, n) => wasm._architect_load(at, n));
      return JSON.parse(wasm.UTF8ToString(wasm._architect_report()));
    },
    // ImageData of a view of the hole last loaded (from (x, y) for the
    // views on the ground), or null when it does not load.
    draw(view, x = 0, y = 0) {
      const at = wasm._architect_draw(view, x, y);
      if (!at) return null;
      return new ImageData(new Uint8ClampedArray(wasm.HEAPU8.slice(at, at + WIDTH * HEIGHT * 4).buffer),
                           WIDTH, HEIGHT);
    },
    // Hole files to and from plain text: {bytes} or {error}.
    scramble: (bytes) => convert(1, bytes),
    unscramble: (bytes) => convert(0, bytes),
  };
  function convert(direction, bytes) {
    const n = withBytes(bytes, (at, length) => wasm._architect_convert(direction, at, length));
    return n < 0 ? {error: new TextDecoder().decode(output())} : {bytes: output()};
  }
}
