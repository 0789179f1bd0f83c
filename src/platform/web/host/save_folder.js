// The game's "/save" folder, kept in the page's localStorage: every file the game links into
// place (a save renamed over the old one, a damaged copy set aside) is written to storage at
// that moment, and a storage that refuses it (full, blocked) makes that rename fail, so the
// game knows its save failed and shows it. Its half-written temporary (".tmp") files stay in
// memory: a failed rename puts one back where it was, which must not fail in turn.
import { File, PreopenDirectory } from './wasi/index.js';

const ERRNO_SUCCESS = 0;
const ERRNO_NOSPC = 51;

function asText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  }
  return text;
}

function asBytes(text) {
  return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xff);
}

// The files kept under `prefix` in `storage` (null when the browser gives the page none).
export function storedFiles(storage, prefix) {
  const files = new Map();
  if (!storage) return files;
  for (let i = 0; i < storage.length; ++i) {
    const key = storage.key(i);
    if (key.startsWith(prefix)) files.set(key.slice(prefix.length), new File(asBytes(storage.getItem(key))));
  }
  return files;
}

const kept = (path) => !path.includes('/') && !path.endsWith('.tmp');

export class SaveFolder extends PreopenDirectory {
  constructor(storage, prefix, onRefused) {
    super('/save', storedFiles(storage, prefix));
    this.storage = storage;
    this.prefix = prefix;
    this.onRefused = onRefused;
  }

  path_link(path, inode, allowDir) {
    const before = this.dir.contents.get(path);
    const result = super.path_link(path, inode, allowDir);
    if (result !== ERRNO_SUCCESS || !(inode instanceof File) || !kept(path)) return result;
    try {
      if (!this.storage) throw new Error('this browser gives the page no storage');
      this.storage.setItem(this.prefix + path, asText(inode.data));
      return result;
    } catch (error) {
      if (before) this.dir.contents.set(path, before);
      else this.dir.contents.delete(path);
      this.onRefused(error);
      return ERRNO_NOSPC;
    }
  }

  path_unlink(path) {
    const result = super.path_unlink(path);
    if (result.ret === ERRNO_SUCCESS) this.forget(path);
    return result;
  }

  path_unlink_file(path) {
    const result = super.path_unlink_file(path);
    if (result === ERRNO_SUCCESS) this.forget(path);
    return result;
  }

  forget(path) {
    if (!kept(path)) return;
    try {
      this.storage?.removeItem(this.prefix + path);
    } catch (error) {
      this.onRefused(error);
    }
  }
}
