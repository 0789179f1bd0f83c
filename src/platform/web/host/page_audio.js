// Sound in the page. Browsers let a page start sound only after the player touches it, so the
// audio context is made on the first touch, click or key.
export class PageAudio {
  constructor(game) {
    this.game = game;
    this.context = null;
  }

  unlock() {
    if (this.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    this.context = new Context();
    this.context.resume?.();
  }

  update() {}
}
