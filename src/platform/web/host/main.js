// Starts the game in the page: checks what the browser offers, loads the game, its data and its
// font, keeps the canvas at the screen's own pixels inside the safe area, and runs a game frame
// on every animation frame.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI } from './wasi/index.js';
import { CanvasPainter, FONT_FAMILY } from './canvas_painter.js';
import { unpackData } from './data_folder.js';
import { PageInput } from './page_input.js';
import { SaveFolder } from './save_folder.js';
import { PageAudio } from './page_audio.js';

const STORAGE_PREFIX = 'skarnwell:';
const FRAME_TIMES_KEPT = 600;

function say(text, kind) {
  const message = document.getElementById(kind);
  message.textContent = text;
  message.hidden = false;
}

function notSaving() {
  say('Progress is not being saved: this browser does not let the page keep it.', 'notice');
}

// null when the browser gives the page no storage at all (blocked, private modes).
function pageStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem(STORAGE_PREFIX + 'probe');
    return storage;
  } catch {
    return null;
  }
}

class Game {
  constructor(instance) {
    this.exports = instance.exports;
    this.memory = instance.exports.memory;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  // Calls an export that takes one text, written into the module's text-in block.
  call(name, text) {
    const bytes = this.encoder.encode(text).subarray(0, this.exports.skarnwell_text_in_size());
    new Uint8Array(this.memory.buffer, this.exports.skarnwell_text_in(), bytes.length).set(bytes);
    return this.exports[name](bytes.length);
  }

  query(question) {
    const length = this.call('skarnwell_query', question);
    return this.decoder.decode(new Uint8Array(this.memory.buffer, this.exports.skarnwell_answer(), length));
  }
}

function consoleLine(line) {
  if (line.startsWith('error: ')) console.error(line);
  else console.warn(line);
}

async function load() {
  const storage = pageStorage();
  if (!storage) notSaving();
  const font = new FontFace(FONT_FAMILY, 'url(DejaVuSans.ttf)');
  const [module, data] = await Promise.all([
    fetch('skarnwell.wasm').then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)),
    fetch('data.pack').then((r) => r.arrayBuffer()),
    font.load().then((loaded) => document.fonts.add(loaded)),
  ]);
  const saves = new SaveFolder(storage, STORAGE_PREFIX, (error) => {
    console.warn(`progress not saved: ${error.message}`);
    notSaving();
  });
  const wasi = new WASI(['skarnwell'], [], [
    new OpenFile(new File([])),
    ConsoleStdout.lineBuffered((line) => console.log(line)),
    ConsoleStdout.lineBuffered(consoleLine),
    new PreopenDirectory('/data', unpackData(data)),
    saves,
  ], { debug: false });
  const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
  wasi.initialize(instance);
  return new Game(instance);
}

function fitCanvas(canvas, stage) {
  const rect = stage.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(rect.width * ratio));
  const height = Math.max(1, Math.round(rect.height * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
}

function run(game) {
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  fitCanvas(canvas, stage);
  game.exports.skarnwell_start(canvas.width, canvas.height);
  const painter = new CanvasPainter(canvas, game);
  const audio = new PageAudio(game);
  const input = new PageInput(canvas, game, () => audio.unlock());
  const frameTimes = [];
  window.skarnwell = {
    query: (question) => game.query(question),
    playing: () => audio.playing(),
    memoryBytes: () => game.memory.buffer.byteLength,
    frameTimes,
    firstFrameAt: null,
  };
  let last = null;
  const frame = (now) => {
    const started = performance.now();
    fitCanvas(canvas, stage);
    game.exports.skarnwell_resize(canvas.width, canvas.height);
    input.deliver();
    game.exports.skarnwell_frame(last === null ? 0 : (now - last) / 1000);
    last = now;
    painter.paint();
    audio.update();
    if (window.skarnwell.firstFrameAt === null) window.skarnwell.firstFrameAt = performance.now();
    frameTimes.push(performance.now() - started);
    if (frameTimes.length > FRAME_TIMES_KEPT) frameTimes.shift();
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  // What was set since the last save is kept when the page goes away, as when the window closes.
  const flush = () => game.exports.skarnwell_flush();
  window.addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && flush());
}

async function main() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('Skarnwell needs WebAssembly, which this browser does not offer. Try a current browser.', 'problem');
    return;
  }
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('service_worker.js').catch(() => {});
  try {
    run(await load());
  } catch (error) {
    say(`Skarnwell could not start: ${error.message}`, 'problem');
    throw error;
  }
}

main();
