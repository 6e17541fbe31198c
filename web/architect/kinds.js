// The ground kinds a hole file knows, as the game draws them: each fill byte
// is two colours of the game palette, alternating (or one, when solid).
const GREEN = '#00aa00', CYAN = '#00aaaa', MAGENTA = '#aa00aa', GREY = '#aaaaaa';

export const KINDS = [
  {kind: 10, name: 'fairway, green, tee', colours: [GREEN]},
  {kind: 2, name: 'first cut', colours: [GREY, GREEN]},
  {kind: 6, name: 'rough', colours: [GREEN, MAGENTA]},
  {kind: 0, name: 'deep rough', colours: [MAGENTA]},
  {kind: 3, name: 'light rough', colours: [CYAN, GREY]},
  {kind: 4, name: 'sand', colours: [GREY]},
  {kind: 1, name: 'water', colours: [CYAN]},
];

// Kinds 5, 7, 8, 9 and any other number the game draws as sand.
const SAND = KINDS.find((k) => k.kind === 4);

export function kindInfo(kind) {
  return KINDS.find((k) => k.kind === kind) || {...SAND, kind, name: `sand (kind ${kind})`};
}

export const BARE_GROUND = MAGENTA;  // the overhead map's ground where no shape lies
