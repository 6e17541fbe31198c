// The picture in its frame, as the desktop's --scale does. Sharp: every
// game pixel the same whole number of device pixels wide, and the same
// whole number tall, the numbers for each axis that fit and come closest to
// 4:3 (the larger of two as close), placed on whole device pixels. Smooth:
// the largest 4:3 box, drawn from a whole-number enlargement so that the
// browser's smoothing only softens the edges.
import {onFrame} from './game.js';
import {settings} from './settings.js';

const SHAPE = 4 / 3;
const CLOSE = 1e-12;
const FRACTION = 0.01;  // of a device pixel, lost to layout rounding

// The whole-number enlargements of a width x height picture that fit a box
// of the given device pixels and come closest to 4:3.
export function sharpScale(boxWidth, boxHeight, width, height) {
  const mostX = Math.max(1, Math.floor(boxWidth / width));
  const mostY = Math.max(1, Math.floor(boxHeight / height));
  let best = {x: 1, y: 1, miss: Infinity};
  for (let x = 1; x <= mostX; ++x) {
    for (let y = 1; y <= mostY; ++y) {
      const miss = Math.abs(Math.log((width * x) / (height * y) / SHAPE));
      const closer = miss < best.miss - CLOSE;
      const asCloseAndLarger = !closer && miss <= best.miss + CLOSE && x * y > best.x * best.y;
      if (closer || asCloseAndLarger) best = {x, y, miss};
    }
  }
  return {x: best.x, y: best.y};
}

// The largest 4:3 box in the given one.
function shapedBox(boxWidth, boxHeight) {
  return boxWidth * 3 > boxHeight * 4 ? {width: Math.floor(boxHeight * SHAPE), height: boxHeight} :
                                        {width: boxWidth, height: Math.floor(boxWidth / SHAPE)};
}

export function showPicture(frame, canvas, grid) {
  const smooth = document.createElement('canvas');
  smooth.id = 'smooth-screen';
  smooth.hidden = true;
  smooth.setAttribute('aria-hidden', 'true');
  frame.append(smooth);
  let box = {width: 0, height: 0};  // device pixels

  // Draws the game's frame enlarged by whole numbers, for the smooth look.
  function copySmooth() {
    if (smooth.hidden) return;
    const context = smooth.getContext('2d', {alpha: false});
    context.imageSmoothingEnabled = false;
    context.drawImage(canvas, 0, 0, smooth.width, smooth.height);
  }

  // Places an element at a size in device pixels, on whole device pixels.
  function place(element, width, height) {
    const ratio = window.devicePixelRatio || 1;
    const rect = frame.getBoundingClientRect();
    const left = Math.round(rect.left * ratio + (box.width - width) / 2) / ratio - rect.left;
    const top = Math.round(rect.top * ratio + (box.height - height) / 2) / ratio - rect.top;
    Object.assign(element.style, {
      width: `${width / ratio}px`, height: `${height / ratio}px`, left: `${left}px`,
      top: `${top}px`,
    });
  }

  let least = null;
  function layout() {
    // The frame never gets smaller than the picture at one to one. Set on
    // the grid that uses it, and only when it changes: a change restyles
    // everything below.
    const leastNow = canvas.height / (window.devicePixelRatio || 1);
    if (leastNow !== least) {
      least = leastNow;
      grid.style.setProperty('--least-picture', `${least}px`);
    }
    const sharp = settings.scale === 'sharp';
    if (canvas.hidden === sharp) canvas.hidden = !sharp;
    if (smooth.hidden !== sharp) smooth.hidden = sharp;
    if (sharp) {
      const scale = sharpScale(box.width, box.height, canvas.width, canvas.height);
      place(canvas, canvas.width * scale.x, canvas.height * scale.y);
      canvas.dataset.scale = `${scale.x}x${scale.y}`;
      return;
    }
    const shaped = shapedBox(box.width, box.height);
    const times = Math.max(1, Math.min(Math.floor(shaped.width / canvas.width),
                                       Math.floor(shaped.height / canvas.height)));
    if (smooth.width !== canvas.width * times || smooth.height !== canvas.height * times) {
      smooth.width = canvas.width * times;
      smooth.height = canvas.height * times;
    }
    place(smooth, shaped.width, shaped.height);
    copySmooth();
  }

  // The frame's size in device pixels (the emulated ones too, which the
  // observer's device-pixel box does not give).
  function measure() {
    const ratio = window.devicePixelRatio || 1;
    const rect = frame.getBoundingClientRect();
    const whole = (length) => Math.floor(length * ratio + FRACTION);
    box = {width: whole(rect.width), height: whole(rect.height)};
    layout();
  }
  new ResizeObserver(measure).observe(frame);
  window.addEventListener('resize', measure);  // a zoom changes the ratio alone
  // The display test's picture is 640 x 350.
  new MutationObserver(layout).observe(canvas, {attributeFilter: ['width', 'height']});
  onFrame(copySmooth);
  return {layout};
}
