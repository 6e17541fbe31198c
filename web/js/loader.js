// Fetches the game's files once for every run the page starts: the program
// (divotcraft.js), its compiled WebAssembly and the packed courses. A file
// that is missing or refused fails with a message that names it; a failed
// file is fetched again on the next try.

export class LoadError extends Error {}

const PROGRAM = 'divotcraft.js';
const WASM = 'divotcraft.wasm';
const DATA = 'divotcraft.data';
// The site's files beside the page's folder js/.
const siteFile = (name) => new URL(`../${name}`, import.meta.url).href;

let loaded = null;
let attempts = 0;

async function fetchFile(name) {
  let response;
  try {
    response = await fetch(siteFile(name));
  } catch (error) {
    throw new LoadError(`${name} could not be fetched: the server did not answer.`);
  }
  if (!response.ok) {
    const why = response.status === 404 ? 'is missing on the server' :
                                           `was refused (${response.status} ${response.statusText})`;
    throw new LoadError(`${name} ${why}.`);
  }
  return response;
}

// Compiled as it downloads where the server says application/wasm (as it
// should); from the whole file where it does not.
async function compileWasm() {
  const response = await fetchFile(WASM);
  const type = response.headers.get('Content-Type') || '';
  try {
    if (type.startsWith('application/wasm') && WebAssembly.compileStreaming) {
      return await WebAssembly.compileStreaming(response);
    }
    return await WebAssembly.compile(await response.arrayBuffer());
  } catch (error) {
    throw new LoadError(`${WASM} is damaged: ${error.message}`);
  }
}

// A module that failed to load stays failed under its address: a retry asks
// under another.
async function importProgram() {
  try {
    const address = siteFile(PROGRAM) + (attempts > 1 ? `?try=${attempts}` : '');
    return (await import(address)).default;
  } catch (error) {
    await fetchFile(PROGRAM);  // names a missing or refused file
    throw new LoadError(`${PROGRAM} could not be run: ${error.message}`);
  }
}

async function loadAll() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
    throw new LoadError('This browser cannot run WebAssembly, which the game needs ' +
                        '(it may be switched off in its settings).');
  }
  const [create, wasm, data] = await Promise.all([
    importProgram(), compileWasm(), fetchFile(DATA).then((response) => response.arrayBuffer()),
  ]);
  return {create, wasm, data};
}

// The program's factory, the compiled module and the courses' bytes.
export function loadGame() {
  if (!loaded) {
    ++attempts;
    loaded = loadAll();
    loaded.catch(() => { loaded = null; });
  }
  return loaded;
}

// The options that make a run take its files from what was loaded.
export function loadedFiles({wasm, data}) {
  return {
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm));
      return {};
    },
    // Every run gets its own copy: the file system may keep the bytes.
    getPreloadedPackage: () => data.slice(0),
  };
}
