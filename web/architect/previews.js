// The previews: the game's own pictures of the hole, drawn by the engine into
// canvases of the game's 320 x 200 pixels (scaled sharp by the page), redrawn
// on the next animation frame after an edit.
import {VIEWS} from './engine.js';

// canvases: {overhead, palm, pine, spot}; spot is the view from a point
// clicked on the plan (hidden until one is chosen).
export function createPreviews(engine, canvases) {
  let hole = null;
  let spot = null;
  let pending = false;
  let since = 0;       // when the edit that the next drawing shows was made
  const timings = [];  // per drawing: {work, latency} in milliseconds

  function paint(canvas, image) {
    const context = canvas.getContext('2d', {alpha: false});
    if (image) {
      context.putImageData(image, 0, 0);
    } else {
      context.fillStyle = '#000';
      context.fillRect(0, 0, canvas.width, canvas.height);
    }
    canvas.classList.toggle('unloadable', !image);
  }

  function drawNow() {
    pending = false;
    if (!hole) return;
    const started = performance.now();
    paint(canvases.overhead, engine.draw(VIEWS.overhead));
    paint(canvases.palm, engine.draw(VIEWS.palm, hole.tee[0], hole.tee[1]));
    paint(canvases.pine, engine.draw(VIEWS.pine, hole.tee[0], hole.tee[1]));
    if (spot) paint(canvases.spot, engine.draw(VIEWS[spot.style], spot.x, spot.y));
    const ended = performance.now();
    timings.push({work: ended - started, latency: ended - (since || started)});
    if (timings.length > 1000) timings.shift();
    since = 0;
  }

  return {
    // The engine has just loaded this hole's text, for an edit made at editTime.
    show(loadedHole, editTime) {
      hole = loadedHole;
      since = since || editTime;
      if (!pending) {
        pending = true;
        requestAnimationFrame(drawNow);
      }
    },
    drawNow,
    viewFrom(x, y, style) {
      spot = x === null ? null : {x, y, style};
      canvases.spot.hidden = !spot;
      drawNow();
    },
    get pending() { return pending; },
    get spot() { return spot && [spot.x, spot.y]; },
    timings,
  };
}
