// The game's own file readers, compiled to WebAssembly (divotcraft-files):
// whether the game reads a file of a play directory as it is.
//
//   const problem = await loadFileChecker();
//   problem('SCORE.LK', bytes)  -> '' when the game reads it, else why not
//                                  ('SCORE.LK is damaged (...)')
import createFileChecker from './divotcraft-files.js';

// options go to the module (a test gives wasmBinary to run it under Node).
export async function loadFileChecker(options = {}) {
  const module = await createFileChecker(options);
  const encoder = new TextEncoder();
  return (name, bytes) => {
    const nameBytes = encoder.encode(name + '\0');
    const namePointer = module._malloc(nameBytes.length);
    const bytesPointer = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(nameBytes, namePointer);
      module.HEAPU8.set(bytes, bytesPointer);
      return module.UTF8ToString(module._play_file_problem_of(namePointer, bytesPointer, bytes.length));
    } finally {
      module._free(namePointer);
      module._free(bytesPointer);
    }
  };
}
