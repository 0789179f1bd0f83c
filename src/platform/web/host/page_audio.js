// The game's sound through WebAudio: each audio source of the game is a gain node here, and a
// source that starts a new clip cuts its old one, as on the desktop. Browsers let a page start
// sound only after the player touches it, so the audio context is made on the first touch,
// click or key; music asked for before that starts then.
const SAMPLE_RATE = 44100;

export class PageAudio {
  constructor(game) {
    this.game = game;
    this.context = null;
    this.buffers = new Map();
    this.sources = new Map(); // source id -> { clip, volume, pitch, loop, node, gain }
    this.waiting = new Map(); // source id -> a play whose samples are still being made
  }

  unlock() {
    if (this.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.context.resume?.();
    // What loops (the music) plays on from now; effects asked for before are long over.
    for (const [id, source] of this.sources) {
      if (source.loop && !source.node) this.waiting.set(id, { ...source, delay: 0 });
    }
  }

  // Carries out the frame's audio lines, then starts plays whose samples became ready.
  update() {
    const g = this.game;
    const length = g.exports.skarnwell_audio_events();
    const text = g.decoder.decode(new Uint8Array(g.memory.buffer, g.exports.skarnwell_answer(), length));
    for (const line of text.split('\n')) {
      const [verb, id, ...rest] = line.split(' ');
      if (verb === 'play') {
        const [clip, volume, pitch, loop, delay] = rest;
        this.stop(+id);
        this.sources.set(+id, { clip, volume: +volume, pitch: +pitch, loop: loop === '1', node: null });
        this.waiting.set(+id, { clip, volume: +volume, pitch: +pitch, loop: loop === '1', delay: +delay });
      } else if (verb === 'stop') {
        this.stop(+id);
        this.sources.delete(+id);
      } else if (verb === 'volume') {
        const source = this.sources.get(+id);
        if (!source) continue;
        source.volume = +rest[0];
        const waiting = this.waiting.get(+id);
        if (waiting) waiting.volume = source.volume;
        if (source.gain) source.gain.gain.setValueAtTime(source.volume, this.context.currentTime);
      }
    }
    if (!this.context) {
      for (const [id, play] of this.waiting) if (!play.loop) this.waiting.delete(id);
      return;
    }
    for (const [id, play] of this.waiting) {
      const buffer = this.buffer(play.clip);
      if (buffer === null) continue;
      this.waiting.delete(id);
      if (buffer) this.start(id, play, buffer);
    }
  }

  // The clip's samples as a WebAudio buffer; null while still being made, false for none.
  buffer(clip) {
    if (this.buffers.has(clip)) return this.buffers.get(clip);
    const g = this.game;
    const at = g.call('skarnwell_clip', clip);
    if (!at) return null;
    const count = g.exports.skarnwell_clip_length();
    const buffer = this.context.createBuffer(1, count, SAMPLE_RATE);
    buffer.copyToChannel(new Float32Array(g.memory.buffer, at, count), 0);
    this.buffers.set(clip, buffer);
    return buffer;
  }

  start(id, play, buffer) {
    const source = this.sources.get(id);
    if (!source) return;
    const node = this.context.createBufferSource();
    node.buffer = buffer;
    node.loop = play.loop;
    node.playbackRate.value = play.pitch;
    const gain = this.context.createGain();
    gain.gain.value = source.volume;
    node.connect(gain).connect(this.context.destination);
    node.start(this.context.currentTime + Math.max(0, play.delay));
    source.node = node;
    source.gain = gain;
  }

  // How many clips are sounding now.
  playing() {
    return [...this.sources.values()].filter((source) => source.node).length;
  }

  stop(id) {
    this.waiting.delete(id);
    const source = this.sources.get(id);
    if (!source?.node) return;
    source.node.stop();
    source.node.disconnect();
    source.gain.disconnect();
    source.node = null;
    source.gain = null;
  }
}
