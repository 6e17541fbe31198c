// Zip archives in the page: written with raw deflate (or stored, where deflate
// would not make an entry smaller) and read back with every entry's CRC-32
// checked, through the browser's own CompressionStream and
// DecompressionStream. No Zip64, spanning or encryption: a player's files are
// small.
//
//   await writeZip([{name: 'SCORE.LK', bytes}, ...], {date})  -> Uint8Array
//   await readZip(bytes, {maxBytes})  -> [{name, bytes}], in archive order
//
// readZip throws a ZipError saying what is wrong (and naming the entry) for
// an archive that is damaged, truncated or not a zip at all.

import {joinBytes} from './bytes.js';

const LOCAL_HEADER = 0x04034b50;
const CENTRAL_HEADER = 0x02014b50;
const END_OF_DIRECTORY = 0x06054b50;
const LOCAL_HEADER_BYTES = 30;
const CENTRAL_HEADER_BYTES = 46;
const END_BYTES = 22;
const MAX_COMMENT_BYTES = 0xffff;
const STORED = 0;
const DEFLATED = 8;
const VERSION_NEEDED = 20;       // deflate
const VERSION_MADE_BY = 0x0314;  // on Unix, by a 2.0 writer
const FLAG_ENCRYPTED = 0x0001;
const FLAG_UTF8_NAME = 0x0800;
const UNIX_FILE_MODE = 0o100644 << 16;
const UNIX_DIRECTORY_MODE = (0o40755 << 16) | 0x10;
const DOS_EPOCH_YEAR = 1980;
const MAX_ENTRIES = 0xffff;
const MAX_FIELD = 0xffffffff;
// Inflated bytes readZip takes in all before it calls the archive too large.
const DEFAULT_MAX_BYTES = 64 << 20;

export class ZipError extends Error {}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

export function crc32(bytes) {
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) crc = CRC_TABLE[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

async function throughStream(bytes, transform) {
  const stream = new Blob([bytes]).stream().pipeThrough(transform);
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Inflates at most limit bytes: a damaged or hostile entry cannot make more.
async function inflate(bytes, limit, name) {
  const reader = new Blob([bytes]).stream()
                     .pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts = [];
  let total = 0;
  try {
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      total += value.length;
      if (total > limit) {
        reader.cancel().catch(() => {});
        throw new ZipError(`${name} holds more than the archive says`);
      }
      parts.push(value);
    }
  } catch (error) {
    if (error instanceof ZipError) throw error;
    throw new ZipError(`${name} is damaged (its compressed data does not inflate)`);
  }
  return joinBytes(parts, total);
}

function dosDateTime(date) {
  const year = Math.max(date.getFullYear(), DOS_EPOCH_YEAR);
  return {
    time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
    date: ((year - DOS_EPOCH_YEAR) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
  };
}

// A little-endian writer over a growing list of chunks.
class Chunks {
  constructor() {
    this.parts = [];
    this.length = 0;
  }
  push(bytes) {
    this.parts.push(bytes);
    this.length += bytes.length;
  }
  fields(sizes, values) {
    const bytes = new Uint8Array(sizes.reduce((sum, size) => sum + size, 0));
    const view = new DataView(bytes.buffer);
    let at = 0;
    sizes.forEach((size, i) => {
      if (size === 2) view.setUint16(at, values[i], true);
      else view.setUint32(at, values[i], true);
      at += size;
    });
    this.push(bytes);
  }
  join() {
    const out = new Uint8Array(this.length);
    let at = 0;
    for (const part of this.parts) {
      out.set(part, at);
      at += part.length;
    }
    return out;
  }
}

// The fields both headers share, from "version needed" to "extra length".
const SHARED_SIZES = [2, 2, 2, 2, 2, 4, 4, 4, 2, 2];

// entries: [{name, bytes}]; a name ending in '/' is a directory (no bytes).
export async function writeZip(entries, {date = new Date()} = {}) {
  if (entries.length > MAX_ENTRIES) throw new ZipError('too many files for one archive');
  const stamp = dosDateTime(date);
  const encoder = new TextEncoder();
  const out = new Chunks();
  const central = new Chunks();
  for (const entry of entries) {
    const name = encoder.encode(entry.name);
    const directory = entry.name.endsWith('/');
    const bytes = directory ? new Uint8Array(0) : entry.bytes;
    if (bytes.length >= MAX_FIELD) throw new ZipError(`${entry.name} is too large for a zip`);
    const deflated = bytes.length ?
        await throughStream(bytes, new CompressionStream('deflate-raw')) : bytes;
    const method = deflated.length < bytes.length ? DEFLATED : STORED;
    const data = method === DEFLATED ? deflated : bytes;
    const shared = [VERSION_NEEDED, FLAG_UTF8_NAME, method, stamp.time, stamp.date,
                    crc32(bytes), data.length, bytes.length, name.length, 0];
    const offset = out.length;
    out.fields([4, ...SHARED_SIZES], [LOCAL_HEADER, ...shared]);
    out.push(name);
    out.push(data);
    central.fields([4, 2, ...SHARED_SIZES, 2, 2, 2, 4, 4],
                   [CENTRAL_HEADER, VERSION_MADE_BY, ...shared, 0, 0, 0,
                    directory ? UNIX_DIRECTORY_MODE : UNIX_FILE_MODE, offset]);
    central.push(name);
  }
  const directoryOffset = out.length;
  if (directoryOffset + central.length >= MAX_FIELD) throw new ZipError('the archive is too large');
  const directory = central.join();
  out.push(directory);
  out.fields([4, 2, 2, 2, 2, 4, 4, 2],
             [END_OF_DIRECTORY, 0, 0, entries.length, entries.length, directory.length,
              directoryOffset, 0]);
  return out.join();
}

function findEnd(view) {
  const last = view.byteLength - END_BYTES;
  const first = Math.max(0, last - MAX_COMMENT_BYTES);
  for (let at = last; at >= first; --at) {
    if (view.getUint32(at, true) === END_OF_DIRECTORY &&
        at + END_BYTES + view.getUint16(at + 20, true) === view.byteLength) {
      return at;
    }
  }
  throw new ZipError('this is not a zip archive (or its end is missing)');
}

export async function readZip(input, {maxBytes = DEFAULT_MAX_BYTES} = {}) {
  // A view of its own, so that what it gives back is plain Uint8Arrays.
  const bytes = ArrayBuffer.isView(input) ?
      new Uint8Array(input.buffer, input.byteOffset, input.byteLength) : new Uint8Array(input);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.length < END_BYTES) throw new ZipError('this is not a zip archive');
  const end = findEnd(view);
  if (view.getUint16(end + 4, true) !== 0 || view.getUint16(end + 6, true) !== 0) {
    throw new ZipError('archives split over several files are not read');
  }
  const count = view.getUint16(end + 10, true);
  const directorySize = view.getUint32(end + 12, true);
  let at = view.getUint32(end + 16, true);
  if (at + directorySize > end) throw new ZipError('the archive\'s directory is damaged');
  const utf8 = new TextDecoder('utf-8', {fatal: true});
  const latin1 = new TextDecoder('latin1');
  const entries = [];
  let total = 0;
  for (let i = 0; i < count; ++i) {
    if (at + CENTRAL_HEADER_BYTES > end || view.getUint32(at, true) !== CENTRAL_HEADER) {
      throw new ZipError('the archive\'s directory is damaged');
    }
    const flags = view.getUint16(at + 8, true);
    const method = view.getUint16(at + 10, true);
    const crc = view.getUint32(at + 16, true);
    const packed = view.getUint32(at + 20, true);
    const size = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    const localAt = view.getUint32(at + 42, true);
    if (at + CENTRAL_HEADER_BYTES + skip > end) throw new ZipError('the archive\'s directory is damaged');
    const rawName = bytes.subarray(at + CENTRAL_HEADER_BYTES, at + CENTRAL_HEADER_BYTES + nameLength);
    let name;
    try {
      name = (flags & FLAG_UTF8_NAME ? utf8 : latin1).decode(rawName);
    } catch {
      throw new ZipError(`entry ${i + 1} has a damaged name`);
    }
    at += CENTRAL_HEADER_BYTES + skip;

    if (flags & FLAG_ENCRYPTED) throw new ZipError(`${name} is encrypted`);
    if (method !== STORED && method !== DEFLATED) {
      throw new ZipError(`${name} is compressed in a way this page does not read (method ${method})`);
    }
    if (localAt + LOCAL_HEADER_BYTES > end || view.getUint32(localAt, true) !== LOCAL_HEADER) {
      throw new ZipError(`${name} is damaged (its header is missing)`);
    }
    const dataAt = localAt + LOCAL_HEADER_BYTES + view.getUint16(localAt + 26, true) +
        view.getUint16(localAt + 28, true);
    if (dataAt + packed > end) throw new ZipError(`${name} is cut short`);
    total += size;
    if (total > maxBytes) throw new ZipError('the archive holds more than this page takes');
    const data = bytes.subarray(dataAt, dataAt + packed);
    const content = method === STORED ? data.slice() : await inflate(data, size, name);
    if (content.length !== size) throw new ZipError(`${name} is damaged (it is not as long as the archive says)`);
    if (crc32(content) !== crc) throw new ZipError(`${name} is damaged (its CRC-32 does not match)`);
    entries.push({name, bytes: content});
  }
  return entries;
}
