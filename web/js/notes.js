// The lines the page says to the player below the picture, each once.
const said = new Set();

export function say(text) {
  if (said.has(text)) return;
  said.add(text);
  const line = document.createElement('p');
  line.textContent = text;
  document.getElementById('notes').append(line);
}
