// The page's mute button and volume slider, remembered, applied to the
// running game and to every game started after.
import {currentGame, gameEvents} from './game.js';
import {choose, settings} from './settings.js';

export function soundControls(muteButton, slider) {
  const apply = () => {
    muteButton.setAttribute('aria-pressed', String(settings.muted));
    muteButton.textContent = settings.muted ? 'Sound off' : 'Sound on';
    slider.value = String(settings.level);
    const game = currentGame();
    if (game) game.web.setVolume(settings.volume);
  };
  muteButton.addEventListener('click', () => {
    choose('muted', !settings.muted);
    apply();
  });
  slider.addEventListener('input', () => {
    choose('level', Number(slider.value));
    if (settings.muted && Number(slider.value) > 0) choose('muted', false);
    apply();
  });
  gameEvents.addEventListener('start', apply);
  apply();
}
