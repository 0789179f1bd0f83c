// Measures the page on this machine's headless Chromium (a phone's 844 x 390 screen at 3 device
// pixels): load to first frame, cold and warm; the cost of level 1's frames; the page's memory;
// and what a phone downloads, compressed.
//   node tools/web/figures.mjs   (after tools/web.sh build)
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serveFolder } from './static-server.mjs';
import { firstFrame, frames, intoLevel1, launchBrowser, openPhone, root } from './page_driver.mjs';

const page = join(root, 'build/web');
const FRAME_BUDGET_MS = 1000 / 60;
const LOADS = 5;

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2);

let raw = 0;
let compressed = 0;
for (const file of filesUnder(page)) {
  raw += statSync(file).size;
  compressed += gzipSync(readFileSync(file), { level: 9 }).length;
}
console.log(`download: ${mb(raw)} MB, ${mb(compressed)} MB gzipped (${filesUnder(page).length} files)`);
const wasm = join(page, 'skarnwell.wasm');
console.log(`  of which ${relative(page, wasm)}: ${mb(statSync(wasm).size)} MB, ${mb(gzipSync(readFileSync(wasm), { level: 9 }).length)} MB gzipped`);

const server = await serveFolder(page);
const browser = await launchBrowser();
const cold = [];
const warm = [];
for (let i = 0; i < LOADS; ++i) {
  const phone = await openPhone(browser, server.url, { serviceWorkers: 'allow' });
  await firstFrame(phone.page);
  cold.push(await phone.page.evaluate(() => window.skarnwell.firstFrameAt));
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await phone.page.reload();
  await firstFrame(phone.page);
  warm.push(await phone.page.evaluate(() => window.skarnwell.firstFrameAt));
  await phone.context.close();
}
console.log(`load to first frame: cold ${median(cold).toFixed(0)} ms, warm ${median(warm).toFixed(0)} ms (medians of ${LOADS})`);

const phone = await openPhone(browser, server.url);
await firstFrame(phone.page);
await intoLevel1(phone.page);
await frames(phone.page, 30);
await phone.page.evaluate(() => window.skarnwell.frameTimes.splice(0));
await frames(phone.page, 300);
const times = await phone.page.evaluate(() => [...window.skarnwell.frameTimes]);
const mean = times.reduce((a, b) => a + b, 0) / times.length;
const slowest = [...times].sort((a, b) => a - b)[Math.floor(times.length * 0.95)];
console.log(`level 1 frame (game frame and drawing): mean ${mean.toFixed(2)} ms = ${((mean / FRAME_BUDGET_MS) * 100).toFixed(1)} % of 16.7 ms, 95th percentile ${slowest.toFixed(2)} ms, over ${times.length} frames`);
const client = await phone.context.newCDPSession(phone.page);
await client.send('Performance.enable');
const metrics = Object.fromEntries((await client.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
const wasmMemory = await phone.page.evaluate(() => window.skarnwell.memoryBytes());
console.log(`memory: game module ${mb(wasmMemory)} MB, JavaScript heap ${mb(metrics.JSHeapTotalSize)} MB`);
await browser.close();
await server.close();
