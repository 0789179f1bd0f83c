// Carries out the game's draw records on a 2D canvas, as the desktop's renderer does with SDL:
// pictures scaled by nearest neighbour, tinted by multiplying, blended by their alpha; text in
// DejaVu Sans, the desktop's font, served with the page.
const RECORD_FLOATS = 13;
const Kind = { Clear: 0, Picture: 1, Tiles: 2, Fill: 3, Placeholder: 4, Text: 5 };
export const FONT_FAMILY = 'SkarnwellDejaVu';
// DejaVu Sans's own metrics (font units of its 2048 an em), which the desktop's text takes too.
const ASCENT = 1901 / 2048;
const HEIGHT = (1901 + 483) / 2048;
const SMALLEST_TEXT = 8;
const MOST_KEPT = 512;

const byte = (channel) => Math.round(Math.min(1, Math.max(0, channel)) * 255);
const rgba = (colour) => `rgba(${colour[0]},${colour[1]},${colour[2]},${colour[3] / 255})`;
// C's lround: halves away from zero.
const lround = (v) => (v < 0 ? -Math.round(-v) : Math.round(v));

function pixels(x, y, width, height) {
  const left = lround(x);
  const top = lround(y);
  return [left, top, lround(x + width) - left, lround(y + height) - top];
}

export class CanvasPainter {
  constructor(canvas, game) {
    this.canvas = canvas;
    this.game = game;
    this.context = canvas.getContext('2d', { alpha: false });
    this.pictures = [];
    this.tinted = new Map();
    this.fitted = new Map();
    this.decoder = new TextDecoder();
  }

  paint() {
    const g = this.game;
    // Copied out first: making a picture may grow the module's memory, which detaches views.
    const count = g.exports.skarnwell_record_count();
    const recordsAt = g.exports.skarnwell_records();
    const textsAt = g.exports.skarnwell_texts();
    const records = new Float32Array(g.memory.buffer, recordsAt, count * RECORD_FLOATS).slice();
    const texts = new Uint8Array(g.memory.buffer, textsAt, g.exports.skarnwell_texts_size()).slice();
    const c = this.context;
    c.imageSmoothingEnabled = false;
    for (let i = 0; i < count; ++i) {
      const r = records.subarray(i * RECORD_FLOATS, (i + 1) * RECORD_FLOATS);
      const colour = [byte(r[6]), byte(r[7]), byte(r[8]), byte(r[9])];
      switch (r[0]) {
        case Kind.Clear:
          c.globalAlpha = 1;
          c.fillStyle = `rgb(${colour[0]},${colour[1]},${colour[2]})`;
          c.fillRect(0, 0, this.canvas.width, this.canvas.height);
          break;
        case Kind.Picture:
          this.picture(r[1], pixels(r[2], r[3], r[4], r[5]), colour, r[10] !== 0);
          break;
        case Kind.Tiles:
          this.tiles(r[1], pixels(r[2], r[3], r[4], r[5]), colour, r[10], r[11]);
          break;
        case Kind.Fill:
          this.fill(pixels(r[2], r[3], r[4], r[5]), colour);
          break;
        case Kind.Placeholder:
          this.placeholder(pixels(r[2], r[3], r[4], r[5]), colour, r[10] !== 0);
          break;
        case Kind.Text:
          this.text(this.decoder.decode(texts.subarray(r[1], r[1] + r[12])), r, colour);
          break;
      }
    }
    c.globalAlpha = 1;
  }

  source(number, colour) {
    let picture = this.pictures[number];
    if (!picture) picture = this.pictures[number] = this.makePicture(number);
    if (colour[0] === 255 && colour[1] === 255 && colour[2] === 255) return picture;
    const key = `${number}:${colour[0]},${colour[1]},${colour[2]}`;
    let tinted = this.tinted.get(key);
    if (!tinted) {
      if (this.tinted.size >= MOST_KEPT) this.tinted.clear();
      tinted = document.createElement('canvas');
      tinted.width = picture.width;
      tinted.height = picture.height;
      const t = tinted.getContext('2d');
      t.drawImage(picture, 0, 0);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = `rgb(${colour[0]},${colour[1]},${colour[2]})`;
      t.fillRect(0, 0, picture.width, picture.height);
      t.globalCompositeOperation = 'destination-in';
      t.drawImage(picture, 0, 0);
      this.tinted.set(key, tinted);
    }
    return tinted;
  }

  makePicture(number) {
    const g = this.game;
    const width = g.exports.skarnwell_picture_width(number);
    const height = g.exports.skarnwell_picture_height(number);
    const at = g.exports.skarnwell_picture(number);
    const bytes = new Uint8ClampedArray(g.memory.buffer, at, width * height * 4);
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
    return picture;
  }

  picture(number, [x, y, width, height], colour, flip) {
    if (colour[3] === 0 || width <= 0 || height <= 0) return;
    const c = this.context;
    c.globalAlpha = colour[3] / 255;
    const picture = this.source(number, colour);
    if (!flip) {
      c.drawImage(picture, x, y, width, height);
      return;
    }
    c.save();
    c.translate(x + width, y);
    c.scale(-1, 1);
    c.drawImage(picture, 0, 0, width, height);
    c.restore();
  }

  // Whole tiles from the box's top-left corner; the last row and column are cut to the box,
  // taking the matching part of the picture, and only tiles on the canvas are drawn.
  tiles(number, [x0, y0, width, height], colour, tileX, tileY) {
    if (colour[3] === 0 || tileX < 1 || tileY < 1) return;
    const c = this.context;
    c.globalAlpha = colour[3] / 255;
    const picture = this.source(number, colour);
    const stepX = lround(tileX);
    const stepY = lround(tileY);
    const firstY = y0 + Math.max(0, Math.trunc(-y0 / stepY)) * stepY;
    const firstX = x0 + Math.max(0, Math.trunc(-x0 / stepX)) * stepX;
    for (let y = firstY; y < Math.min(y0 + height, this.canvas.height); y += stepY) {
      const h = Math.min(stepY, y0 + height - y);
      for (let x = firstX; x < Math.min(x0 + width, this.canvas.width); x += stepX) {
        const w = Math.min(stepX, x0 + width - x);
        c.drawImage(picture, 0, 0, (picture.width * w) / stepX, (picture.height * h) / stepY, x, y, w, h);
      }
    }
  }

  fill([x, y, width, height], colour) {
    if (colour[3] === 0) return;
    const c = this.context;
    c.globalAlpha = 1;
    c.fillStyle = rgba(colour);
    c.fillRect(x, y, width, height);
  }

  // A picture not drawn yet: its area outlined (and faintly filled), so layout can be judged.
  placeholder(box, colour, filled) {
    if (filled) this.fill(box, [colour[0], colour[1], colour[2], Math.round(colour[3] * 0.3)]);
    const c = this.context;
    c.globalAlpha = 1;
    c.strokeStyle = rgba(colour);
    c.lineWidth = 1;
    c.strokeRect(box[0] + 0.5, box[1] + 0.5, box[2] - 1, box[3] - 1);
  }

  lineWidth(text, size) {
    this.context.font = `${size}px ${FONT_FAMILY}`;
    return Math.round(this.context.measureText(text).width);
  }

  // The largest size up to the one asked (and not below 8) at which the line fits its room.
  fittingSize(text, size, room) {
    const key = `${size}:${Math.trunc(room)}:${text}`;
    let fitted = this.fitted.get(key);
    if (fitted === undefined) {
      if (this.fitted.size >= MOST_KEPT) this.fitted.clear();
      fitted = size;
      while (fitted > SMALLEST_TEXT && this.lineWidth(text, fitted) > room) --fitted;
      this.fitted.set(key, fitted);
    }
    return fitted;
  }

  text(text, r, colour) {
    if (colour[3] === 0) return;
    const size = this.fittingSize(text, r[10], r[11]);
    const width = this.lineWidth(text, size);
    const height = Math.ceil(size * HEIGHT);
    const left = Math.trunc(r[2] + (r[4] - width) * 0.5);
    const top = Math.trunc(r[3] + (r[5] - height) * 0.5);
    const c = this.context;
    c.globalAlpha = 1;
    c.fillStyle = rgba(colour);
    c.textBaseline = 'alphabetic';
    c.fillText(text, left, top + Math.ceil(size * ASCENT));
  }
}
