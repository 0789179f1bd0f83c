// The page's mouse, fingers and keys, queued as they come and handed to the game at the start
// of its next frame. Points are the canvas's own pixels, so they match what the game draws.
const Phase = { Began: 0, Moved: 1, Ended: 3, Canceled: 4 };
const Mouse = { Move: 0, Down: 1, Up: 2 };

// Browser key names to the names the game's key table uses (SDL's).
const KEY_NAMES = {
  ArrowUp: 'Up',
  ArrowDown: 'Down',
  ArrowLeft: 'Left',
  ArrowRight: 'Right',
  ' ': 'Space',
  Escape: 'Escape',
  Backspace: 'Backspace',
  Tab: 'Tab',
};

export function keyName(event) {
  if (event.key === 'Enter') return event.code === 'NumpadEnter' ? 'Keypad Enter' : 'Return';
  if (KEY_NAMES[event.key]) return KEY_NAMES[event.key];
  return event.key.length === 1 ? event.key.toUpperCase() : null;
}

export class PageInput {
  constructor(canvas, game, onFirstGesture) {
    this.canvas = canvas;
    this.game = game;
    this.queue = [];
    this.onFirstGesture = onFirstGesture;
    for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
      canvas.addEventListener(type, (event) => this.pointer(event), { passive: false });
    }
    window.addEventListener('keydown', (event) => this.key(event));
    window.addEventListener('keyup', (event) => this.keyUp(event));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  point(event) {
    const rect = this.canvas.getBoundingClientRect();
    return [
      ((event.clientX - rect.left) * this.canvas.width) / rect.width,
      ((event.clientY - rect.top) * this.canvas.height) / rect.height,
    ];
  }

  gesture() {
    if (!this.onFirstGesture) return;
    this.onFirstGesture();
    this.onFirstGesture = null;
  }

  pointer(event) {
    event.preventDefault();
    const [x, y] = this.point(event);
    const g = this.game.exports;
    if (event.type === 'pointerdown') {
      this.gesture();
      this.canvas.setPointerCapture?.(event.pointerId);
    }
    if (event.pointerType === 'mouse') {
      if (event.button > 0 && event.type !== 'pointermove') return;
      const kind = { pointerdown: Mouse.Down, pointerup: Mouse.Up }[event.type] ?? Mouse.Move;
      this.queue.push(() => g.skarnwell_mouse(kind, x, y));
      return;
    }
    const phase = {
      pointerdown: Phase.Began,
      pointermove: Phase.Moved,
      pointerup: Phase.Ended,
      pointercancel: Phase.Canceled,
    }[event.type];
    this.queue.push(() => g.skarnwell_finger(event.pointerId, phase, x, y));
  }

  key(event) {
    const name = keyName(event);
    if (!name || event.ctrlKey || event.metaKey || event.altKey) return;
    event.preventDefault();
    this.gesture();
    // The desktop acts on a key's first press only.
    if (event.repeat) return;
    this.queue.push(() => this.game.call('skarnwell_key', name));
  }

  // Held keys (Tab shows every enemy's threats while held) are told when let go.
  keyUp(event) {
    const name = keyName(event);
    if (!name) return;
    event.preventDefault();
    this.queue.push(() => this.game.call('skarnwell_key_release', name));
  }

  // Hands the queued input to the game; call right before its frame.
  deliver() {
    this.game.exports.skarnwell_begin_input();
    for (const event of this.queue) event();
    this.queue = [];
  }
}
