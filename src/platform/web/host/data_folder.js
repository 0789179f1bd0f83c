// The game's data folder from the one packed file the page serves: a little-endian length, a
// JSON list of [path, size] in order, then the files' bytes one after another.
import { Directory, File } from './wasi/index.js';

export function unpackData(buffer) {
  const view = new DataView(buffer);
  const headerLength = view.getUint32(0, true);
  const list = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, headerLength)));
  const root = new Map();
  let offset = 4 + headerLength;
  for (const [path, size] of list) {
    const parts = path.split('/');
    let folder = root;
    for (const part of parts.slice(0, -1)) {
      if (!folder.has(part)) folder.set(part, new Directory(new Map()));
      folder = folder.get(part).contents;
    }
    folder.set(parts[parts.length - 1], new File(new Uint8Array(buffer, offset, size), { readonly: true }));
    offset += size;
  }
  return fixParents(root);
}

// The shim links a folder to its parent only when it is made with its contents already there.
function fixParents(contents) {
  for (const [name, entry] of contents) {
    if (entry instanceof Directory) contents.set(name, new Directory(fixParents(entry.contents)));
  }
  return contents;
}
