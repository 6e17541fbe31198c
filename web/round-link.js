// A recorded round as a link: the fragment `#round=` followed by the
// recording compressed with raw deflate (RFC 1951) and written in base64url
// without padding (RFC 4648, section 5). The fragment never reaches a
// server, so the round travels with the address alone.
//
// A recording is bytes (a Uint8Array, or a string taken as UTF-8), as the
// game's script reader reads them.
//
//   await roundLink(pageUrl, recording) -> the address, or null when too long
//   roundInAddress(location.hash)       -> the encoded text, or null
//   await recordingFromLink(encoded)    -> the recording's bytes; throws a LinkError

import {joinBytes} from './bytes.js';
import {readRecording, RecordingError} from './recording.js';

export const ROUND_PREFIX = '#round=';
// A longer link is offered as a file: some mail and chat programs cut
// addresses beyond this.
export const MAX_LINK_CHARACTERS = 32 * 1024;
// Inflated text a link may give before it is called damaged.
const MAX_RECORDING_BYTES = 4 << 20;

export class LinkError extends Error {}

const BASE64URL = /^[A-Za-z0-9_-]*$/;

function toBase64Url(bytes) {
  let binary = '';
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  if (!BASE64URL.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function transformed(bytes, transform) {
  const stream = new Blob([bytes]).stream().pipeThrough(transform);
  const reader = stream.getReader();
  const parts = [];
  let total = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    total += value.length;
    if (total > MAX_RECORDING_BYTES) {
      reader.cancel().catch(() => {});
      throw new LinkError('the link holds more than a recording');
    }
    parts.push(value);
  }
  return joinBytes(parts, total);
}

// The recording's text compressed and encoded, as it follows ROUND_PREFIX.
export async function encodeRound(recording) {
  const bytes = typeof recording === 'string' ? new TextEncoder().encode(recording) : recording;
  return toBase64Url(await transformed(bytes, new CompressionStream('deflate-raw')));
}

export async function roundLink(pageUrl, recording) {
  const url = new URL(pageUrl);
  url.hash = '';
  const address = url.href + ROUND_PREFIX + await encodeRound(recording);
  return address.length > MAX_LINK_CHARACTERS ? null : address;
}

export function roundInAddress(hash) {
  return hash.startsWith(ROUND_PREFIX) ? hash.slice(ROUND_PREFIX.length) : null;
}

export async function recordingFromLink(encoded) {
  const bytes = fromBase64Url(encoded);
  if (!bytes || bytes.length === 0) throw new LinkError('the link is damaged: its text is not base64url');
  let inflated;
  try {
    inflated = await transformed(bytes, new DecompressionStream('deflate-raw'));
  } catch (error) {
    if (error instanceof LinkError) throw error;
    throw new LinkError('the link is damaged: its text does not inflate (cut short or changed?)');
  }
  try {
    readRecording(inflated);
  } catch (error) {
    if (!(error instanceof RecordingError)) throw error;
    throw new LinkError(`the link does not hold a recording: ${error.message}`);
  }
  return inflated;
}
