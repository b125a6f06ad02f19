// The scripts whose writes into drive C: the browser test compares between
// the headless runner and the page: each starts from the files given (none:
// an empty drive) with the machine's clock at `date` and `time`, and plays
// the runner's script words. A `wait` just before a `shot` is, on the page,
// the longest wait for the picture to match the runner's shot in `regions`
// (the whole picture when a shot has none), so that the page goes on as soon
// as the program got there; the waits that end a script are the longest
// wait for the program to end.

const record = (text, length) => text.padEnd(length, ' ').slice(0, length);
const scores = (entries) => entries.map(([name, score]) => record(name, 10) + record(score, 10)).join('');
const quotes = (texts) => texts.map((text) => record(text, 38)).join('');
// A click held a while: a shorter one may fall between two polls of the
// program, which on the page run in real time.
const click = (x, y) => `move ${x} ${y}\npress\nwait 0.3\nrelease\n`;

// Stackrum at level 9, every piece dropped (Down) where it appears until one
// no longer fits: no row fills, so the score is 0 whatever the pieces. Down
// keys left over do nothing at the name entry and the play-again question.
const stackrumToGameOver = 'wait 1\nkey 9\nwait 0.5\n' + 'key down\nwait 0.2\n'.repeat(30);
// The score table, a key, then the play-again question: no more games.
const stackrumTableAndOut = 'wait 3\nshot table.png\nkey space\nwait 3\nshot again.png\nkey n\nwait 3\n';
const stackrumRegions = {
  'name.png': { x: 150, y: 130, w: 170, h: 60 },
  'table.png': { x: 149, y: 40, w: 371, h: 177 },
  'again.png': { x: 150, y: 130, w: 170, h: 70 },
};

// Dorvane on 14 February 1994: Enter opens today's reminders.
const dorvaneDay = { date: '02-14-1994', time: '09:00:40' };
const openToday = 'wait 1.5\nkey enter\nwait 0.7\n';
const dorvaneOut = 'key esc\nwait 1.5\n';

// Kivetra's AUTOEXEC files: A lists them, the first alternative chosen.
const autoexecFiles = {
  'AUTOEXEC.BAT': '@ECHO OFF\r\nECHO Old start-up file\r\n',
  'AUTOEXEC.BA1': '@ECHO OFF\r\nECHO New start-up file\r\n',
};

export const DRIVE_SCRIPTS = [
  { name: 'dorvane-first-start', program: 'dorvane', ...dorvaneDay, script: 'wait 2\n' + dorvaneOut },
  {
    name: 'dorvane-foot-note-and-switch',
    program: 'dorvane',
    ...dorvaneDay,
    script: 'wait 1.5\nkey n\nwait 0.5\ntype the month ends\nkey enter\nwait 1\nkey f1\nwait 1\n' +
      dorvaneOut,
  },
  {
    name: 'dorvane-quote-overwrite',
    program: 'dorvane',
    ...dorvaneDay,
    // In quote mode (" 1" after January's foot-note) with three quotes.
    files: {
      'CALENDAR/quotes.kvt': quotes(['first quote', 'second quote', 'third quote']),
      'CALENDAR/Fnotes.kvt': record('', 38) + ' 1' + ' '.repeat(11 * 40),
    },
    script: 'wait 1.5\nkey q\nwait 0.5\ntype a new quote\nkey enter\nwait 0.5\n' + click(403, 304) +
      'wait 0.5\ntype 2\nkey enter\nwait 1\n' + dorvaneOut,
  },
  {
    name: 'dorvane-reminder-remind-icons',
    program: 'dorvane',
    ...dorvaneDay,
    script: openToday + 'type dentist at 9\nkey enter\ntype bring the card\nwait 0.3\n' + click(180, 16) +
      'wait 1.5\nkey esc\nwait 1\nkey i\nwait 0.7\ntype 7\nkey enter\nwait 1\n' + dorvaneOut,
  },
  {
    // A day's file written (through a copy renamed over it), then deleted
    // with Alt+D: the day opens empty again, and a new line makes a new file
    // that holds nothing of the old one.
    name: 'dorvane-reminder-deleted',
    program: 'dorvane',
    ...dorvaneDay,
    script: openToday + 'type dentist at 9\nkey enter\ntype bring the card\nkey esc\nwait 1\nkey enter\n' +
      'wait 0.7\nkey alt+d\nwait 1\nkey enter\nwait 0.7\nshot empty-day.png\ntype x\nkey esc\nwait 1\n' +
      dorvaneOut,
    regions: { 'empty-day.png': { x: 0, y: 0, w: 640, h: 300 } },
  },
  {
    name: 'dorvane-alarm',
    program: 'dorvane',
    date: '02-14-1994',
    time: '09:00:52',
    // Set for 09:01 on today's reminder screen; it rings at 09:01 and Enter frees it.
    script: openToday + 'key alt+a\nwait 0.5\ntype 9\nkey enter\ntype 01\nkey enter\nwait 0.5\n' +
      'type tea\nkey enter\nwait 0.5\nkey esc\nwait 15\nshot alarm.png\nkey enter\nwait 1.5\n' + dorvaneOut,
    regions: { 'alarm.png': { x: 200, y: 205, w: 240, h: 45 } },
  },
  {
    name: 'stackrum-first-start',
    program: 'stackrum',
    date: '06-15-1994',
    time: '10:00:00',
    script: 'wait 1\nkey 3\nwait 0.5\nkey esc\nwait 0.5\nkey y\nwait 2\n',
  },
  {
    name: 'stackrum-empty-table',
    program: 'stackrum',
    date: '06-15-1994',
    time: '10:00:00',
    // The table may already be gone (a Down left over dismisses it).
    script: stackrumToGameOver + 'wait 3\nshot again.png\nkey n\nwait 3\n',
    regions: stackrumRegions,
  },
  {
    // Ten entries below a score of 0: the new one takes place 1 and all
    // ten move down (the tenth drops out).
    name: 'stackrum-full-table',
    program: 'stackrum',
    date: '06-15-1994',
    time: '10:00:00',
    files: { 'SCORE.KVT': scores([...Array(10).keys()].map((i) => [`OLD${i + 1}`, String(-1 - i)])) },
    script: stackrumToGameOver + 'wait 3\nshot name.png\ntype ZED\nkey enter\n' + stackrumTableAndOut,
    regions: stackrumRegions,
  },
  {
    // A score that is no number, one below 0 and half a record: the new
    // entry goes second and the entries below it are written past the end.
    name: 'stackrum-damaged-table',
    program: 'stackrum',
    date: '06-15-1994',
    time: '10:00:00',
    files: { 'SCORE.KVT': scores([['BROKEN', 'x9'], ['BELOW', '-3']]) + 'HALF    ' },
    script: stackrumToGameOver + 'wait 3\nshot name.png\ntype ZED\nkey enter\n' + stackrumTableAndOut,
    regions: stackrumRegions,
  },
  {
    name: 'corrazo-first-start',
    program: 'corrazo',
    date: '06-15-1994',
    time: '10:00:00',
    script: 'wait 3\nkey esc\nwait 4\n',
  },
  {
    // The first spin of this second wins $10: a new top winner.
    name: 'corrazo-high-score',
    program: 'corrazo',
    date: '06-15-1994',
    time: '10:00:06',
    script: 'wait 3\nkey enter\nwait 6\nkey esc\nwait 16\n',
  },
  {
    name: 'corrazo-reset-score',
    program: 'corrazo',
    date: '06-15-1994',
    time: '10:00:00',
    files: { 'HISCORE.KVT': '99    ' },
    script: 'wait 3\nkey o\nwait 1\n' + click(418, 190) + 'wait 1\nkey space\nwait 1\nkey esc\nwait 4\n',
  },
  {
    // Boot, the menu, Kivetra from it: the first alternative becomes
    // AUTOEXEC.BAT and the computer restarts; boot again, then the menu ends.
    name: 'kivetra-switch-from-the-menu',
    program: 'shell',
    date: '06-15-1994',
    time: '10:00:00',
    files: autoexecFiles,
    script: 'wait 1\nkey space\nwait 1\nkey 4\nwait 2\nkey a\nwait 2\nkey enter\nwait 4\n' +
      'key space\nwait 1\nkey esc\nwait 1\n',
  },
  {
    name: 'kivetra-first-start',
    program: 'kivetra',
    date: '06-15-1994',
    time: '10:00:00',
    script: 'wait 1.5\ntype a\nwait 1\nkey esc\nwait 1.5\n',
  },
  {
    name: 'kivetra-delete',
    program: 'kivetra',
    date: '06-15-1994',
    time: '10:00:00',
    files: autoexecFiles,
    script: 'wait 1\ntype a\nwait 1\n' + click(300, 85) + 'wait 1\ntype c\nwait 1\nkey esc\nwait 1.5\nkey esc\nwait 1.5\n',
  },
  {
    // The DOS prompt from its own button: a file written through >, read
    // with TYPE, a folder made, a line added with >> and a file copied into
    // it. The shot leaves out the prompt's own row, where the cursor blinks.
    name: 'prompt-commands',
    program: 'command',
    date: '06-15-1994',
    time: '10:00:00',
    script: 'wait 1\n' +
      ['ECHO hi > OUT.TXT', 'TYPE OUT.TXT', 'MD GAMES', 'ECHO more >> GAMES\\NOTE.TXT', 'COPY OUT.TXT GAMES']
        .map((line) => `type ${line}\nkey enter\nwait 0.5\n`).join('') +
      'shot commands.png\ntype EXIT\nkey enter\nwait 1.5\n',
    regions: { 'commands.png': { x: 0, y: 0, w: 640, h: 224 } },
  },
  {
    // EDIT from the prompt: Alt pressed and released on its own opens the
    // menu bar at File, a second one closes it (the x is typed), and a third
    // one, Down, Down and Enter save.
    name: 'edit-lone-alt',
    program: 'command',
    date: '06-15-1994',
    time: '10:00:00',
    files: { 'NOTE.TXT': 'hi\r\n' },
    script: 'wait 1\ntype EDIT NOTE.TXT\nkey enter\nwait 1.5\nkey alt\nwait 0.5\nshot bar.png\n' +
      'key alt\nwait 0.3\ntype x\nkey alt\nwait 0.3\nkey down\nkey down\nkey enter\nwait 0.5\n' +
      'key esc\nwait 1\ntype EXIT\nkey enter\nwait 1.5\n',
    regions: { 'bar.png': { x: 0, y: 0, w: 640, h: 112 } },
  },
  {
    // Kivetra's Edit hands the first alternative to EDIT through P6.BAT;
    // the line typed is saved, and the menu comes back through Kivetra.
    name: 'kivetra-edit-from-the-menu',
    program: 'shell',
    date: '06-15-1994',
    time: '10:00:00',
    files: autoexecFiles,
    script: 'wait 1\nkey space\nwait 1\nkey 4\nwait 2\nkey a\nwait 2\n' + click(310, 115) + 'wait 1.5\n' +
      'type REM \nkey ctrl+s\nwait 0.5\nkey esc\nwait 2\nkey a\nwait 2\nkey esc\nwait 2\nkey esc\nwait 1\n',
  },
];
