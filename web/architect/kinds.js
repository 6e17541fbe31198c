// The ground kinds a hole file knows, as the game draws them: each fill byte
// is two colours of the game palette, alternating (or one, when solid).
const GREEN = '#00aa00', CYAN = '#00aaaa', MAGENTA = '#aa00aa', GREY = '#aaaaaa';

// In the order the page offers them, the usual ones first.
export const KINDS = [
  {kind: 10, name: 'fairway, green, tee', colours: [GREEN]},
  {kind: 2, name: 'first cut', colours: [GREY, GREEN]},
  {kind: 6, name: 'rough', colours: [GREEN, MAGENTA]},
  {kind: 0, name: 'deep rough', colours: [MAGENTA]},
  {kind: 3, name: 'light rough', colours: [CYAN, GREY]},
  {kind: 4, name: 'sand', colours: [GREY]},
  {kind: 1, name: 'water', colours: [CYAN]},
  // The game draws these as sand too.
  ...[5, 7, 8, 9].map((kind) => ({kind, name: 'sand', colours: [GREY]})),
];

const SAND = KINDS.find((k) => k.kind === 4);

// Any other number is drawn as sand as well.
export function kindInfo(kind) {
  return KINDS.find((k) => k.kind === kind) || {...SAND, kind};
}

export const BARE_GROUND = MAGENTA;  // the overhead map's ground where no shape lies
