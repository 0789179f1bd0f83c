// Runs a WASI command of the browser build under node, with one host folder visible to it at
// the same path: node tools/web/run-wasi.mjs PROGRAM.wasm FOLDER [ARGS...]
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';
import process from 'node:process';

const [program, folder, ...args] = process.argv.slice(2);
if (!program || !folder) {
  console.error('usage: node tools/web/run-wasi.mjs PROGRAM.wasm FOLDER [ARGS...]');
  process.exit(2);
}
const wasi = new WASI({ version: 'preview1', args: [program, ...args], preopens: { [folder]: folder } });
const module = await WebAssembly.compile(await readFile(program));
// The import object spelled out, as node 18 (Debian 12's) has no getImportObject.
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
