// The checks beside the plan: what the game's loader and the course tool's
// checks say of the hole, each in plain words and tied to what it is about.
const ADVICE = [
  [/not convex/, 'The game fills a shape from its top corner down both sides, so a shape that ' +
    'bends inwards draws wrongly. Move the marked corner out, or split the shape in two.'],
  [/wound the wrong way/, 'The game decides which way round a shape goes from its first three ' +
    'corners; these say the opposite of the rest, so it draws as a sliver. Move one of them.'],
  [/in water/, 'The ball would start or finish in water there.'],
  [/outside every shape/, 'Nothing is drawn there but the bare ground around the hole.'],
  [/more than 192 corners/, 'The game keeps at most 192 corners of a shape and drops the whole ' +
    'shape beyond that: use fewer corners.'],
  [/table is full/, 'The hole has more corners than the game can hold (3800 entries in all): ' +
    'this shape and all after it are dropped.'],
  [/not closed/, 'The shape has no last corner, so the game drops it.'],
  [/beyond 1200/, 'The game keeps the first 1200 trees and ignores the rest.'],
  [/longer than 79/, 'The game reads at most 79 characters of a line, and the rest as a line of ' +
    'its own.'],
  [/first three corners/, 'Three corners in a row on one straight line at the start of a shape ' +
    'make the game refuse the whole hole.'],
  [/coincide/, 'Two corners on one spot at the start of a shape make the game refuse the hole.'],
];

const advice = (text) => (ADVICE.find(([pattern]) => pattern.test(text)) || [null, ''])[1];

// What a finding is about in the hole: {type, index, corner}, from the line
// it names and the map of the text written for the hole.
export function findingTarget(finding, map) {
  if (finding.subject === 'tee' || finding.subject === 'pin') return {type: finding.subject};
  const written = map[finding.line];
  if (!written) return null;
  if (written.what === 'shape') {
    return {type: 'shape', index: written.index,
            corner: finding.subject === 'corner' ? finding.corner : -1};
  }
  return written.what === 'tree' ? {type: 'tree', index: written.index} : {type: written.what};
}

function describe(target, hole) {
  if (!target) return 'the hole';
  if (target.type === 'shape') {
    const corner = target.corner >= 0 ? `, corner ${target.corner + 1}` : '';
    return `shape ${target.index + 1} of ${hole.shapes.length}${corner}`;
  }
  return target.type === 'tree' ? `tree ${target.index + 1}` : `the ${target.type}`;
}

// Fills the list; onPick(target) when a finding is clicked.
export function showFindings(list, report, map, hole, onPick) {
  list.replaceChildren();
  const items = [];
  if (report.fault) {
    items.push({kind: 'fault', text: `The game will not load this hole: ${report.fault.text}.`,
                target: findingTarget({...report.fault, subject: 'line'}, map),
                more: advice(report.fault.text)});
  }
  for (const finding of report.findings) {
    items.push({kind: 'warning', text: finding.text, target: findingTarget(finding, map),
                more: advice(finding.text)});
  }
  for (const item of items) {
    const entry = document.createElement('li');
    entry.className = item.kind;
    const what = document.createElement('b');
    what.textContent = describe(item.target, hole) + ': ';
    const more = document.createElement('span');
    more.className = 'advice';
    more.textContent = item.more;
    entry.append(what, item.text.charAt(0).toUpperCase() + item.text.slice(1) + '. ', more);
    entry.addEventListener('click', () => onPick(item.target));
    list.append(entry);
  }
  if (items.length === 0) {
    const entry = document.createElement('li');
    entry.className = 'clean';
    entry.textContent = 'The game loads this hole as drawn.';
    list.append(entry);
  }
  return items.map((item) => item.target).filter(Boolean);
}
