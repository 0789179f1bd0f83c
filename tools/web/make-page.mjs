// Lays out the page in OUT from the compiled game: the host's files, the WASI shim, the data
// packed into one file, the font, the icons, the manifest and the service worker with the list
// of what it keeps for offline play.
//   node tools/web/make-page.mjs OUT GAME.wasm ICON_FOLDER
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const [out, wasm, icons] = process.argv.slice(2);
if (!out || !wasm || !icons) {
  console.error('usage: node tools/web/make-page.mjs OUT GAME.wasm ICON_FOLDER');
  process.exit(2);
}
const FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';
const host = join(root, 'src/platform/web/host');
const shim = join(root, 'tools/web/node_modules/@bjorn3/browser_wasi_shim/dist');

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

// A little-endian header length, the JSON list of [path, size], then the bytes in that order.
function packData(folder) {
  const files = filesUnder(folder).sort();
  const list = files.map((file) => [relative(folder, file), statSync(file).size]);
  const header = Buffer.from(JSON.stringify(list));
  const length = Buffer.alloc(4);
  length.writeUInt32LE(header.length);
  return Buffer.concat([length, header, ...files.map((file) => readFileSync(file))]);
}

rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'wasi'), { recursive: true });
for (const file of readdirSync(host)) {
  if (file !== 'service_worker.js') copyFileSync(join(host, file), join(out, file));
}
for (const file of readdirSync(shim).filter((name) => name.endsWith('.js'))) {
  copyFileSync(join(shim, file), join(out, 'wasi', file));
}
copyFileSync(wasm, join(out, 'skarnwell.wasm'));
copyFileSync(FONT, join(out, 'DejaVuSans.ttf'));
writeFileSync(join(out, 'data.pack'), packData(join(root, 'data')));
const iconFiles = readdirSync(icons).filter((name) => name.endsWith('.png'));
for (const icon of iconFiles) copyFileSync(join(icons, icon), join(out, icon));
writeFileSync(
  join(out, 'manifest.webmanifest'),
  JSON.stringify(
    {
      name: 'Skarnwell',
      short_name: 'Skarnwell',
      description: 'A turn-based puzzle game of steps and strikes',
      start_url: '.',
      scope: '.',
      display: 'fullscreen',
      orientation: 'any',
      background_color: '#000000',
      theme_color: '#10142a',
      icons: iconFiles.map((icon) => {
        const side = icon.match(/(\d+)/)[1];
        return { src: icon, sizes: `${side}x${side}`, type: 'image/png', purpose: 'any' };
      }),
    },
    null,
    2,
  ),
);
const kept = ['./', ...filesUnder(out).map((file) => relative(out, file)).sort()];
const version = createHash('sha256');
for (const file of kept.slice(1)) version.update(file).update(readFileSync(join(out, file)));
writeFileSync(
  join(out, 'service_worker.js'),
  readFileSync(join(host, 'service_worker.js'), 'utf8')
    .replace('@VERSION@', version.digest('hex').slice(0, 16))
    .replace('@FILES@', JSON.stringify(kept)),
);
console.log(`page in ${out}: ${kept.length - 1} files`);
