// The picture alone on the screen, and back (the button, Alt+Enter).
const FRAME_ID = 'frame';

export function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else {
    document.getElementById(FRAME_ID).requestFullscreen().catch(() => {});
  }
}
