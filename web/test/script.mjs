// The headless runner's script words that the browser test plays on the
// page: key, type, move, press, release, click, wait and shot (see
// platform/headless/script.h).

// One command a line; '#' lines and blank lines are skipped.
export function parseScript(text) {
  const commands = [];
  for (const [index, raw] of text.split('\n').entries()) {
    const line = raw.trimEnd();
    if (!line.trim() || line.trimStart().startsWith('#')) continue;
    const space = line.indexOf(' ');
    const word = space < 0 ? line : line.slice(0, space);
    // What `type` types keeps its blanks at the end, as in the runner.
    const rest = space < 0 ? '' : (word === 'type' ? raw.replace(/\r$/, '') : line).slice(space + 1);
    const where = `line ${index + 1}`;
    if (word === 'key') {
      commands.push({ kind: 'key', name: rest });
    } else if (word === 'type') {
      commands.push({ kind: 'type', text: rest });
    } else if (word === 'click') {
      const [x, y, button = 'left'] = rest.split(/\s+/);
      commands.push({ kind: 'click', x: Number(x), y: Number(y), button });
    } else if (word === 'move') {
      const [x, y] = rest.split(/\s+/);
      commands.push({ kind: 'move', x: Number(x), y: Number(y) });
    } else if (word === 'press' || word === 'release') {
      commands.push({ kind: word, button: rest.trim() || 'left' });
    } else if (word === 'wait') {
      commands.push({ kind: 'wait', seconds: Number(rest) });
    } else if (word === 'shot') {
      commands.push({ kind: 'shot', file: rest });
    } else {
      throw new Error(`${where}: the browser test does not play '${word}'`);
    }
  }
  return commands;
}

// The runner's key names as the page's keyboard knows them.
const NAMED = {
  enter: 'Enter', esc: 'Escape', tab: 'Tab', backspace: 'Backspace', space: 'Space',
  up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight',
  home: 'Home', end: 'End', ins: 'Insert', del: 'Delete', pgup: 'PageUp', pgdn: 'PageDown',
  alt: 'Alt', shift: 'Shift', ctrl: 'Control',  // pressed and released on their own
};
for (let n = 1; n <= 10; ++n) NAMED[`f${n}`] = `F${n}`;
for (let n = 0; n <= 9; ++n) NAMED[`kp${n}`] = `Numpad${n}`;

function keyStep(name) {
  const lower = name.toLowerCase();
  const chord = /^(ctrl|alt)\+(.+)$/.exec(lower);
  if (chord) {
    const held = [chord[1] === 'ctrl' ? 'Control' : 'Alt'];
    const key = /^[a-z]$/.test(chord[2]) ? `Key${chord[2].toUpperCase()}` : NAMED[chord[2]];
    if (!key) throw new Error(`no browser key for '${name}'`);
    return { kind: 'keys', held, key };
  }
  if (NAMED[lower]) return { kind: 'keys', held: [], key: NAMED[lower] };
  if ([...name].length === 1) return { kind: 'text', text: name };
  throw new Error(`no browser key for '${name}'`);
}

// The page's keyboard and mouse actions of the commands (shots left out).
export function browserSteps(commands) {
  const steps = [];
  for (const command of commands) {
    if (command.kind === 'key') steps.push(keyStep(command.name));
    else if (command.kind === 'type') steps.push({ kind: 'text', text: command.text });
    else if (['click', 'move', 'press', 'release'].includes(command.kind)) steps.push(command);
    else if (command.kind === 'wait') steps.push(command);
  }
  return steps;
}
