// Undo and redo: every change is a step that records the course as it was
// before and after, so stepping back gives exactly what was there.
const MAX_STEPS = 200;

export class History {
  constructor(steps = {done: [], undone: []}) {
    this.done = steps.done;
    this.undone = steps.undone;
  }

  // A change from before to after (both plain data, kept as JSON).
  record(label, before, after) {
    const step = {label, before: JSON.stringify(before), after: JSON.stringify(after)};
    if (step.before === step.after) return;
    this.done.push(step);
    if (this.done.length > MAX_STEPS) this.done.shift();
    this.undone = [];
  }

  // The course as it was before the last change, or null when there is none.
  undo() {
    const step = this.done.pop();
    if (!step) return null;
    this.undone.push(step);
    return JSON.parse(step.before);
  }

  redo() {
    const step = this.undone.pop();
    if (!step) return null;
    this.done.push(step);
    return JSON.parse(step.after);
  }

  get steps() { return {done: this.done, undone: this.undone}; }
}
