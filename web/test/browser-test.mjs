// The web page in a real browser (Debian's chromium, headless, driven over
// its DevTools protocol): each case starts a program from the page, plays a
// script of keys and clicks, and at every `shot` waits until the picture the
// host presented equals, pixel for pixel, the headless runner's shot of the
// same script (which has no pointer: the pointer's 16 x 16 box is left out,
// and after a click its hot spot must sit on the clicked point). Then the
// canvas on the page, the idle processor use of the tab, the sound, mute,
// full screen, the notice when a program ends, and drive C: across a
// reload, a zip download and zip loads; then the table of drive scripts
// (drive-scripts.mjs): drive C: of the page against the runner's.
//
//   node web/test/browser-test.mjs SITE_DIR ZELVORIA_RUN OUT_DIR
//
// ONLY_DRIVE_SCRIPTS=REGEX runs only the scripts of the drive table
// (drive-scripts.mjs) whose names it matches, and the clipboard check when
// it matches "clipboard".
// Prints one line per check and the figures measured; exits 1 on a failure.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { PNG } from 'pngjs';
import { unzipSync, zipSync, strToU8, strFromU8 } from 'fflate';
import { serve } from '../serve.mjs';
import { parseScript, browserSteps } from './script.mjs';
import { DRIVE_SCRIPTS } from './drive-scripts.mjs';
import { tabProcessorShare } from './processor-share.mjs';

const [siteDir, runner, outArg] = process.argv.slice(2);
if (!siteDir || !runner || !outArg) {
  console.error('usage: browser-test.mjs SITE_DIR ZELVORIA_RUN OUT_DIR');
  process.exit(2);
}
const outDir = resolve(outArg);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PICTURE_TIMEOUT_MS = 5000;
const IDLE_SECONDS = Number(process.env.IDLE_SECONDS || 10);
// Share of one core the tab may take while a program waits for a key: 1 %
// more than an empty page that the browser wakes as often (once per clock
// tick), measured in the same browser just before. On a busy machine the
// browser's own wake-ups alone can cost about 1 %.
const IDLE_MARGIN = 0.01;

// The cases: a program and a script in the headless runner's words. The
// test card shows each key and the pointer as they arrive; the game's level
// screen and its quit prompt do not depend on the pieces it draws at random.
const CASES = [
  {
    program: 'testcard',
    script: `
wait 0.5
shot card-start.png
type Hi!
wait 0.2
shot card-text.png
key f1
wait 0.2
shot card-f1.png
key up
wait 0.2
shot card-up.png
key pgdn
wait 0.2
shot card-pgdn.png
key ctrl+left
wait 0.2
shot card-ctrl-left.png
key alt+x
wait 0.2
shot card-alt-x.png
key kp7
wait 0.2
shot card-kp7.png
key enter
wait 0.2
shot card-enter.png
click 300 200
wait 0.2
shot card-click.png
click 17 333 right
wait 0.2
shot card-right-click.png
`,
    endKeys: 'key esc\n',
    pointerStays: true,  // the test card never moves the pointer itself
  },
  {
    program: 'stackrum',
    // Level 3, then the quit prompt: only its panel is compared, the well
    // holds a piece chosen at random.
    script: `
wait 1
shot game-level.png
key 3
wait 0.5
key esc
wait 0.5
shot game-quit.png
`,
    regions: { 'game-quit.png': { x: 150, y: 0, w: 170, h: 230 } },
    endKeys: 'key y\n',
  },
  {
    program: 'shell',
    script: `
wait 1
shot menu.png
key down
wait 0.3
shot menu-down.png
`,
    endKeys: 'key esc\n',
  },
  {
    program: 'corrazo',
    script: `
wait 2
shot slots-start.png
`,
    endKeys: 'key esc\n',
    // The slot machine copies the suite's pictures its folder lacks.
    driveHas: ['CHERRY.PCC', 'CORRAZO.KVT'],
  },
  {
    program: 'dorvane',
    // The month of today and the next one, as the browser's clock has it;
    // the command column holds the clock, so only the month is compared.
    // The button is held a while: a click shorter than the calendar's
    // pauses between its polls is not seen, in the browser as on the desktop.
    script: `
wait 2
shot month.png
move 556 131
press
wait 0.3
release
wait 1
shot month-next.png
`,
    runnerArgs: () => {
      const now = new Date();
      const two = (n) => String(n).padStart(2, '0');
      return ['--date', `${two(now.getMonth() + 1)}-${two(now.getDate())}-${now.getFullYear()}`,
              '--time', `${two(now.getHours())}:${two(now.getMinutes())}:${two(now.getSeconds())}`];
    },
    regions: {
      'month.png': { x: 0, y: 0, w: 516, h: 350 },
      'month-next.png': { x: 0, y: 0, w: 516, h: 350 },
    },
    endKeys: 'key esc\n',
  },
  {
    program: 'kivetra',
    script: `
wait 1
shot switch-choose.png
move 254 172
press
wait 0.3
release
wait 0.5
shot switch-main.png
`,
    endKeys: 'key esc\n',
  },
];

const results = [];
const testStart = Date.now();
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}

function readPng(file) {
  const png = PNG.sync.read(readFileSync(file));
  return { width: png.width, height: png.height, data: png.data };
}

function writePng(file, picture) {
  const png = new PNG({ width: picture.width, height: picture.height });
  png.data = Buffer.from(picture.data);
  writeFileSync(file, PNG.sync.write(png));
}

// Pixels that differ inside `region` (the whole picture when omitted),
// outside the box `hole` (none when null).
function differences(a, b, region, hole) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  const r = region || { x: 0, y: 0, w: a.width, h: a.height };
  const inHole = (x, y) => hole && x >= hole.left && x < hole.left + 16 && y >= hole.top && y < hole.top + 16;
  let count = 0;
  for (let y = r.y; y < r.y + r.h; ++y) {
    for (let x = r.x; x < r.x + r.w; ++x) {
      if (inHole(x, y)) continue;
      const i = (y * a.width + x) * 4;
      if (a.data[i] !== b.data[i] || a.data[i + 1] !== b.data[i + 1] ||
          a.data[i + 2] !== b.data[i + 2]) {
        ++count;
      }
    }
  }
  return count;
}

// The headless runner's shots of `script`, by file name.
function headlessShots(program, script, folder, runnerArgs) {
  const drive = join(folder, 'c');
  mkdirSync(drive, { recursive: true });
  const scriptFile = join(folder, 'script.txt');
  writeFileSync(scriptFile, script.replace(/^shot (\S+)$/gm, (_, name) => `shot ${join(folder, name)}`));
  execFileSync(runner, [program, '--c', drive, '--script', scriptFile, '--limit', '60', ...runnerArgs],
               { stdio: 'inherit' });
  const shots = {};
  for (const command of parseScript(script)) {
    if (command.kind === 'shot') shots[command.file] = readPng(join(folder, command.file));
  }
  return shots;
}

// The picture the host presented last, 640 x 350 RGBA, and its pointer.
async function presented(page) {
  const { base64, pointer } = await page.evaluate(() => {
    const picture = Module.zelvoriaHost.picture();
    const bytes = picture.getContext('2d').getImageData(0, 0, 640, 350).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return { base64: btoa(text), pointer: Module.zelvoriaHost.pointer() };
  });
  return { width: 640, height: 350, data: Buffer.from(base64, 'base64'), pointer };
}

// Waits until the presented picture equals `expected` inside `region`;
// returns the number of differing pixels at the end (0 when it matched).
async function waitForPicture(page, expected, region) {
  const deadline = Date.now() + PICTURE_TIMEOUT_MS;
  let picture;
  let diff;
  do {
    picture = await presented(page);
    diff = differences(picture, expected, region, picture.pointer);
    if (diff === 0) return { diff, picture };
    await new Promise((done) => setTimeout(done, 50));
  } while (Date.now() < deadline);
  return { diff, picture };
}

// The largest centred 4:3 rectangle of an output, as a user expects the
// picture to sit.
function fourThree(width, height) {
  let w = width;
  let h = Math.round(width * 3 / 4);
  if (h > height) {
    h = height;
    w = Math.round(height * 4 / 3);
  }
  return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
}

// Compares the canvas as shown on the page with the presented picture: at
// the centre of every pixel whose neighbours share its colour, the shown
// canvas has exactly that colour; outside the 4:3 rectangle it is black.
async function checkShownCanvas(page, picture, name) {
  const element = await page.$('#screen');
  const shot = PNG.sync.read(await element.screenshot({ type: 'png' }));
  const box = fourThree(shot.width, shot.height);
  let compared = 0;
  let wrong = 0;
  const at = (x, y) => (y * 640 + x) * 4;
  for (let y = 1; y < 349; y += 3) {
    for (let x = 1; x < 639; x += 3) {
      const i = at(x, y);
      let uniform = true;
      for (let dy = -1; dy <= 1 && uniform; ++dy) {
        for (let dx = -1; dx <= 1 && uniform; ++dx) {
          const j = at(x + dx, y + dy);
          uniform = picture.data[j] === picture.data[i] && picture.data[j + 1] === picture.data[i + 1] &&
                    picture.data[j + 2] === picture.data[i + 2];
        }
      }
      if (!uniform) continue;
      const sx = Math.floor(box.x + (x + 0.5) * box.w / 640);
      const sy = Math.floor(box.y + (y + 0.5) * box.h / 350);
      const k = (sy * shot.width + sx) * 4;
      ++compared;
      if (Math.abs(shot.data[k] - picture.data[i]) > 2 || Math.abs(shot.data[k + 1] - picture.data[i + 1]) > 2 ||
          Math.abs(shot.data[k + 2] - picture.data[i + 2]) > 2) {
        ++wrong;
      }
    }
  }
  // Outside the box, keeping 2 pixels off its edges, everything is black.
  let barsLit = 0;
  for (let y = 0; y < shot.height; y += 4) {
    for (let x = 0; x < shot.width; x += 4) {
      const inside = x >= box.x - 2 && x <= box.x + box.w + 1 && y >= box.y - 2 && y <= box.y + box.h + 1;
      if (inside) continue;
      const k = (y * shot.width + x) * 4;
      if (shot.data[k] + shot.data[k + 1] + shot.data[k + 2] !== 0) ++barsLit;
    }
  }
  writeFileSync(join(outDir, `${name}-canvas.png`), PNG.sync.write(shot));
  check(`${name}: the canvas shows the picture in 4:3`, compared > 1000 && wrong === 0 && barsLit === 0,
        `${shot.width}x${shot.height} canvas, picture ${box.w}x${box.h} at ${box.x},${box.y}; ` +
        `${wrong} of ${compared} sampled pixels wrong, ${barsLit} bar pixels lit`);
}

// Plays browser steps on the page; clicks land on the canvas where the
// 640 x 350 point is shown.
async function play(page, steps) {
  const element = await page.$('#screen');
  const rect = await element.boundingBox();
  const box = fourThree(Math.round(rect.width), Math.round(rect.height));
  const toPage = (x, y) => ({
    x: rect.x + box.x + (x + 0.5) * box.w / 640,
    y: rect.y + box.y + (y + 0.5) * box.h / 350,
  });
  for (const step of steps) {
    if (step.kind === 'keys') {
      for (const held of step.held) await page.keyboard.down(held);
      await page.keyboard.press(step.key);
      for (const held of step.held.slice().reverse()) await page.keyboard.up(held);
    } else if (step.kind === 'text') {
      await page.keyboard.type(step.text);
    } else if (step.kind === 'click') {
      const point = toPage(step.x, step.y);
      await page.mouse.click(point.x, point.y, { button: step.button, delay: 50 });
    } else if (step.kind === 'move') {
      const point = toPage(step.x, step.y);
      await page.mouse.move(point.x, point.y);
    } else if (step.kind === 'press') {
      await page.mouse.down({ button: step.button });
    } else if (step.kind === 'release') {
      await page.mouse.up({ button: step.button });
    } else if (step.kind === 'wait') {
      await new Promise((done) => setTimeout(done, step.seconds * 1000));
    }
    // Shots are handled by the caller.
  }
}

async function waitUntil(page, condition, timeout = 15000, ...args) {
  await page.waitForFunction(condition, { timeout, polling: 50 }, ...args);
}

async function startProgram(page, program) {
  await page.click(`#programs button[data-program="${program}"]`);
  await waitUntil(page, (name) => page.running === name, 5000, program);
}

async function endProgram(page, endKeys) {
  await play(page, browserSteps(parseScript(endKeys)));
  await waitUntil(page, () => page.running === null, 15000);
}

// Starts the calendar with `alarms` as its sound-device file Alarms.kvt on
// drive C:, presses M (next month, which sounds the calendar's command
// effect) `presses` times and ends it. Gives for each press the sounding
// pieces handed to Web Audio from the key until half a second after the new
// month shows, the largest sample among them (of 32768), and whether the
// month changed (the key was taken).
async function calendarKeySounds(page, alarms, presses) {
  await page.evaluate((bytes) => {
    for (const entry of FS.readdir('/c')) {
      if (entry.toUpperCase() === 'ALARMS.KVT') FS.unlink(`/c/${entry}`);
    }
    FS.writeFile('/c/ALARMS.KVT', bytes);
  }, alarms);
  await startProgram(page, 'dorvane');
  await new Promise((done) => setTimeout(done, 2000));
  // Only the month is compared: the command column holds the clock.
  const month = { x: 0, y: 0, w: 516, h: 350 };
  const sounds = [];
  for (let press = 0; press < presses; ++press) {
    const before = await presented(page);
    const pushedBefore = await page.evaluate(() => {
      Module.zelvoriaHost.loudestPushed = 0;
      return Module.zelvoriaHost.soundingPushed;
    });
    await page.keyboard.press('m');
    const deadline = Date.now() + 3000;
    let changed = false;
    while (!changed && Date.now() < deadline) {
      await new Promise((done) => setTimeout(done, 50));
      changed = differences(await presented(page), before, month, null) > 0;
    }
    await new Promise((done) => setTimeout(done, 500));
    const { pushed, loudest } = await page.evaluate(() => ({
      pushed: Module.zelvoriaHost.soundingPushed,
      loudest: Module.zelvoriaHost.loudestPushed,
    }));
    sounds.push({ pushed: pushed - pushedBefore, loudest, changed });
  }
  await endProgram(page, 'key esc\n');
  await page.evaluate(() => FS.unlink('/c/ALARMS.KVT'));
  return sounds;
}

// Every file of a drive folder of the runner as { path: bytes }, paths
// inside the drive joined by '/'.
function runnerDrive(folder, prefix = '', out = {}) {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) runnerDrive(path, `${prefix}${name}/`, out);
    else out[prefix + name] = readFileSync(path);
  }
  return out;
}

// Every file of the page's drive C: as { path: bytes }.
async function pageDrive(page) {
  const files = await page.evaluate(() => {
    const out = {};
    for (const [path, bytes] of driveFiles('/c', '', [])) {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      out[path] = btoa(text);
    }
    return out;
  });
  return Object.fromEntries(Object.entries(files).map(([path, text]) => [path, Buffer.from(text, 'base64')]));
}

// What differs between two drives, name for name and byte for byte ('' when
// nothing); `whose` names the expected one.
function driveDifferences(expected, got, whose = 'the runner\'s') {
  const lines = [];
  for (const path of Object.keys(expected).sort()) {
    if (!(path in got)) lines.push(`${path} missing`);
    else if (!expected[path].equals(got[path])) {
      lines.push(`${path} differs: ${got[path].length} bytes ${JSON.stringify(got[path].toString('latin1').slice(0, 80))}, ` +
                 `${whose} ${expected[path].length} ${JSON.stringify(expected[path].toString('latin1').slice(0, 80))}`);
    }
  }
  for (const path of Object.keys(got).sort()) if (!(path in expected)) lines.push(`${path} not in ${whose} drive`);
  return lines.join('; ');
}

// Plays `commands` on the page; at a shot, waits until the picture matches
// the runner's (the wait before it is the longest wait).
async function playSynced(page, commands, shots, regions, name) {
  const played = [];
  for (const command of commands) {
    if (command.kind !== 'shot') {
      played.push(command);
      continue;
    }
    const before = played.length && played[played.length - 1].kind === 'wait' ? played.pop().seconds : 0;
    await play(page, browserSteps(played));
    played.length = 0;
    const deadline = Date.now() + before * 1000 + PICTURE_TIMEOUT_MS;
    let diff;
    do {
      const picture = await presented(page);
      diff = differences(picture, shots[command.file], regions[command.file], picture.pointer);
      if (diff !== 0) await new Promise((done) => setTimeout(done, 100));
    } while (diff !== 0 && Date.now() < deadline);
    if (diff !== 0) check(`${name}: the page shows ${command.file} as the runner did`, false, `${diff} pixels differ`);
  }
  // The waits at the end: for the program to end, at most that long.
  let ending = 0;
  while (played.length && played[played.length - 1].kind === 'wait') ending += played.pop().seconds;
  await play(page, browserSteps(played));
  return ending;
}

// Each script of the table in the runner and in a fresh page (a browser
// context of its own: nothing stored yet), from the same files and clock:
// drive C: must be the same in both once the page has stored it, and again
// after a reload of the page.
async function checkDriveScripts(browser, url, only = null) {
  for (const testCase of DRIVE_SCRIPTS) {
    if (only && !only.test(testCase.name)) continue;
    const started = Date.now();
    const folder = join(outDir, 'drive', testCase.name);
    const drive = join(folder, 'c');
    mkdirSync(drive, { recursive: true });
    const files = testCase.files || {};
    for (const [path, text] of Object.entries(files)) {
      mkdirSync(dirname(join(drive, path)), { recursive: true });
      writeFileSync(join(drive, path), text, 'latin1');
    }
    const scriptFile = join(folder, 'script.txt');
    writeFileSync(scriptFile, testCase.script.replace(/^shot (\S+)$/gm, (_, name) => `shot ${join(folder, name)}`));
    const run = spawnSync(runner, [testCase.program, '--c', drive, '--script', scriptFile, '--date', testCase.date,
                                   '--time', testCase.time, '--limit', '120'], { stdio: 'inherit' });
    const expected = runnerDrive(drive);
    const commands = parseScript(testCase.script);
    const shots = {};
    for (const command of commands) {
      if (command.kind === 'shot') shots[command.file] = readPng(join(folder, command.file));
    }

    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: 1 });
      page.on('pageerror', (error) => check(`${testCase.name}: no error on the page`, false, error.message));
      await page.goto(`${url}?date=${testCase.date}&time=${testCase.time}`);
      await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
      if (Object.keys(files).length) {
        const upload = join(folder, 'drive.zip');
        writeFileSync(upload, zipSync(Object.fromEntries(
          Object.entries(files).map(([path, text]) => [path, Buffer.from(text, 'latin1')]))));
        await (await page.$('#load')).uploadFile(upload);
        await waitUntil(page, () => /loaded/.test(document.getElementById('status').textContent));
      }
      await startProgram(page, testCase.program);
      const ending = await playSynced(page, commands, shots, testCase.regions || {}, testCase.name);
      const ended = await page.waitForFunction(() => page.running === null,
                                               { timeout: ending * 1000 + 15000, polling: 100 })
        .then(() => page.evaluate(() => page.finished), () => 'still running');
      check(`${testCase.name}: the program ends on the page as in the runner`, ended === run.status,
            `page ${ended}, runner ${run.status}`);
      await page.evaluate(() => Module.zelvoriaHost.stored());
      const stored = driveDifferences(expected, await pageDrive(page));
      check(`${testCase.name}: drive C: as the runner leaves it`, stored === '',
            stored || `${Object.keys(expected).length} files`);
      await page.reload();
      await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
      const reloaded = driveDifferences(expected, await pageDrive(page));
      check(`${testCase.name}: the same after a reload`, reloaded === '', reloaded);
    } finally {
      await context.close();
    }
    console.log(`  ${testCase.name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
}

// Text pasted into the page reaches EDIT's Shift+Ins (code page 437: the
// euro sign, which it lacks, becomes "?"), and a line copied with Ctrl+Ins
// goes out to the browser's clipboard, from the prompt's EDIT.
async function checkClipboard(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: 1 });
    await page.goto(url);
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    await page.evaluate(() => {
      window.copiedOut = [];
      Object.defineProperty(navigator, 'clipboard', {
        value: { writeText: (text) => { window.copiedOut.push(text); return Promise.resolve(); } },
      });
    });
    await startProgram(page, 'command');
    await play(page, browserSteps(parseScript('wait 1\ntype EDIT PASTE.TXT\nkey enter\nwait 1.5\n')));
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'Gr\u00fc\u00dfe \u20ac x');
      document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
    });
    await play(page, [{ kind: 'keys', held: ['Shift'], key: 'Insert' }, { kind: 'wait', seconds: 0.3 },
                      { kind: 'keys', held: ['Shift'], key: 'Home' }, { kind: 'keys', held: ['Control'], key: 'Insert' },
                      { kind: 'wait', seconds: 0.3 }]);
    await play(page, browserSteps(parseScript('key ctrl+s\nwait 0.5\nkey esc\nwait 1\ntype EXIT\nkey enter\n')));
    await waitUntil(page, () => page.running === null, 10000);
    await page.evaluate(() => Module.zelvoriaHost.stored());
    const saved = (await pageDrive(page))['PASTE.TXT'];
    const expected = Buffer.from('Gr\x81\xe1e ? x', 'latin1');
    check('clipboard: text pasted into the page is what Shift+Ins puts into EDIT',
          saved !== undefined && saved.subarray(0, expected.length).equals(expected),
          saved === undefined ? 'PASTE.TXT not saved' : JSON.stringify(saved.toString('latin1')));
    const copied = await page.evaluate(() => window.copiedOut);
    check('clipboard: a line copied with Ctrl+Ins goes to the browser\'s clipboard',
          copied.length > 0 && copied[copied.length - 1] === 'Gr\u00fc\u00dfe ? x', JSON.stringify(copied));
  } finally {
    await context.close();
  }
}

async function main() {
  const server = await serve(siteDir);
  const testServer = await serve(new URL('.', import.meta.url).pathname);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'zelvoria-browser-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=1100,760'],
    defaultViewport: { width: 1100, height: 760, deviceScaleFactor: 1 },
  });
  const close = async () => {
    await browser.close();
    server.close();
    testServer.close();
    rmSync(profile, { recursive: true, force: true });
  };
  if (process.env.ONLY_DRIVE_SCRIPTS) {
    try {
      const only = new RegExp(process.env.ONLY_DRIVE_SCRIPTS);
      await checkDriveScripts(browser, url, only);
      if (only.test('clipboard')) await checkClipboard(browser, url);
    } finally {
      await close();
    }
    finish([]);
  }
  const failures = [];
  let idle = null;  // the tab's share while the test card waits
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    page.on('console', (message) => console.log(`  page: ${message.text()}`));
    page.on('pageerror', (error) => {
      console.log(`  page error: ${error.message}`);
      failures.push(error.message);
    });
    const browserSession = await browser.target().createCDPSession();

    const loadStart = Date.now();
    await page.goto(url);
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const readyMs = await page.evaluate(() => page.readyAfterMs);
    console.log(`page ready ${readyMs.toFixed(0)} ms after navigation (${Date.now() - loadStart} ms here)`);

    const names = await page.$$eval('#programs button', (buttons) => buttons.map((b) => b.dataset.program));
    const table = readFileSync(new URL('../../apps/programs.cpp', import.meta.url), 'utf8');
    const tableNames = [...table.matchAll(/lower == "([a-z0-9]+)"/g)].map((m) => m[1]);
    check('the page offers the programs of the table', names.slice().sort().join() === tableNames.slice().sort().join(),
          names.join(', '));

    for (const testCase of CASES) {
      const folder = join(outDir, testCase.program);
      mkdirSync(folder, { recursive: true });
      // The runner's script goes on long enough for the program to end.
      const fullScript = testCase.script + testCase.endKeys + 'wait 10\n';
      const runnerArgs = testCase.runnerArgs ? testCase.runnerArgs() : [];
      const shots = headlessShots(testCase.program, fullScript, folder, runnerArgs);
      await startProgram(page, testCase.program);
      const hiddenWhileRunning = await page.evaluate(() => document.getElementById('ended').hidden);
      const played = [];
      let lastPicture = null;
      const commands = parseScript(testCase.script);
      for (const [index, command] of commands.entries()) {
        if (command.kind !== 'shot') {
          played.push(command);
          continue;
        }
        await play(page, browserSteps(played));
        played.length = 0;
        const region = (testCase.regions || {})[command.file];
        const { diff, picture } = await waitForPicture(page, shots[command.file], region);
        lastPicture = picture;
        writePng(join(folder, `browser-${command.file}`), picture);
        check(`${testCase.program}: ${command.file} equals the headless shot${region ? ' in the part compared' : ''}`,
              diff === 0, diff ? `${diff} pixels differ` : '');
        const click = commands.slice(0, index).reverse().find((c) => c.kind === 'click');
        if (testCase.pointerStays && click &&
            commands.slice(commands.indexOf(click), index).every((c) => c.kind !== 'key')) {
          const at = picture.pointer;
          check(`${testCase.program}: the pointer is where the page was clicked`,
                at !== null && at.x === click.x && at.y === click.y,
                at ? `hot spot at ${at.x},${at.y}, clicked ${click.x},${click.y}` : 'no pointer');
        }
      }
      if (testCase.program === 'testcard') {
        await checkShownCanvas(page, lastPicture, testCase.program);
        // A tall window: bars above and below, the picture as sharp.
        await page.setViewport({ width: 700, height: 1000, deviceScaleFactor: 1 });
        await new Promise((done) => setTimeout(done, 300));
        await checkShownCanvas(page, lastPicture, `${testCase.program}-tall`);
        await page.setViewport({ width: 1100, height: 760, deviceScaleFactor: 1 });
        const share = await tabProcessorShare(page, browserSession, IDLE_SECONDS);
        idle = share;
        // Space sounds a tone: the host hands sounding samples to Web Audio.
        const pushedBefore = await page.evaluate(() => Module.zelvoriaHost.soundingPushed);
        await page.keyboard.press('Space');
        await waitUntil(page, (n) => Module.zelvoriaHost.soundingPushed > n, 3000, pushedBefore).catch(() => {});
        const sound = await page.evaluate(() => ({
          pushed: Module.zelvoriaHost.soundingPushed,
          latency: Module.zelvoriaHost.audioLatency,
        }));
        check('Space plays the tone through Web Audio', sound.pushed > pushedBefore,
              `${sound.pushed - pushedBefore} sounding pieces, output latency ${sound.latency === null ? '?' :
                 (sound.latency * 1000).toFixed(1) + ' ms'}`);
      }
      await endProgram(page, testCase.endKeys);
      const status = await page.evaluate(() => page.finished);
      check(`${testCase.program}: ends by its own key with status 0`, status === 0, `status ${status}`);
      const notice = await page.evaluate((name) => ({
        shown: !document.getElementById('ended').hidden,
        text: document.getElementById('ended').textContent,
        title: TITLES[name],
      }), testCase.program);
      check(`${testCase.program}: the page says over the picture that it ended and how to start one`,
            hiddenWhileRunning && notice.shown && notice.text.includes(`${notice.title} ended.`) &&
              notice.text.includes('Choose a program above'),
            JSON.stringify(notice.text));
      for (const name of testCase.driveHas || []) {
        const there = await page.evaluate((wanted) =>
          FS.readdir('/c').some((entry) => entry.toUpperCase() === wanted), name);
        check(`${testCase.program}: ${name} is on drive C:`, there);
      }
    }

    // The FM card in the browser. Alarms.kvt of 1 and 0 puts the calendar's
    // effects on the FM card alone; 1 and 1 silences them, which shows the
    // file is read (unread, the effects would sound on the speaker), so the
    // sound of the second run can only have come from the FM card. Once it
    // has played, the card's output keeps a wobble of a few steps (of
    // 32768); each effect itself peaks near 3900, as the headless runner
    // renders the same port writes, but only when its notes last as long as
    // their port accesses take.
    await waitUntil(page, () => Module.zelvoriaHost.audioLatency !== null, 3000);
    const taken = (sounds) => sounds.every((s) => s.changed);
    const quiet = await calendarKeySounds(page, '   1   1', 1);
    check('the calendar with both sound devices chosen stays silent on a command',
          taken(quiet) && quiet[0].pushed === 0,
          `${quiet[0].pushed} sounding pieces${taken(quiet) ? '' : ', the month did not change'}`);
    const fm = await calendarKeySounds(page, '   1   0', 3);
    check('the calendar\'s command effect on the FM card plays through Web Audio at full loudness',
          taken(fm) && fm.every((s) => s.pushed > 0 && s.loudest >= 2000),
          `loudest sample of 32768 and sounding pieces of 3 presses: ` +
            fm.map((s) => `${s.loudest} in ${s.pushed}`).join(', ') +
            (taken(fm) ? '' : '; the month did not always change'));

    // Drive C: a zip loaded into it survives a reload, and the download
    // holds it.
    const marker = 'C:\\ survives a reload\r\n';
    const upload = join(outDir, 'upload.zip');
    writeFileSync(upload, zipSync({ 'KEEP.TXT': strToU8(marker), 'CALENDAR/RMR00001.001': strToU8('x') }));
    const chooser = await page.$('#load');
    await chooser.uploadFile(upload);
    await waitUntil(page, () => /loaded: 2 files/.test(document.getElementById('status').textContent));
    await page.reload();
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const kept = await page.evaluate(() => {
      try { return new TextDecoder().decode(FS.readFile('/c/KEEP.TXT')); } catch { return null; }
    });
    check('a file on drive C: survives a reload', kept === marker, JSON.stringify(kept));
    const download = await page.evaluate(async () => {
      let bytes = null;
      const realClick = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function() { bytes = fetch(this.href).then((r) => r.arrayBuffer()); };
      document.getElementById('download').click();
      HTMLAnchorElement.prototype.click = realClick;
      return Array.from(new Uint8Array(await bytes));
    });
    const files = unzipSync(new Uint8Array(download));
    const driveNames = Object.keys(files).sort();
    check('the downloaded zip holds drive C:',
          driveNames.length === 2 && strFromU8(files['KEEP.TXT']) === marker &&
            strFromU8(files['CALENDAR/RMR00001.001']) === 'x',
          driveNames.join(' '));
    // A zip entry that climbs out of the drive is not written.
    writeFileSync(upload, zipSync({ '../../OUTSIDE.TXT': strToU8('no'), 'IN.TXT': strToU8('yes') }));
    await (await page.$('#load')).uploadFile(upload);
    await waitUntil(page, () => /loaded: 1 file\./.test(document.getElementById('status').textContent));
    const outside = await page.evaluate(() => FS.analyzePath('/OUTSIDE.TXT').exists || FS.analyzePath('/c/OUTSIDE.TXT').exists);
    check('a zip entry outside the drive is left out', !outside);

    // A file written on the drive (as a program's writes go, through the
    // file system's open and write) is stored without being asked.
    await page.evaluate(() => FS.writeFile('/c/SCORE.KVT', 'written by a program'));
    await new Promise((done) => setTimeout(done, 1500));
    await page.reload();
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const stored = await page.evaluate(() => {
      try { return new TextDecoder().decode(FS.readFile('/c/SCORE.KVT')); } catch { return null; }
    });
    check('a file written on drive C: is stored by itself', stored === 'written by a program',
          JSON.stringify(stored));

    // Two files of one time that change places by renames (as the
    // switcher's do) are stored so, though each name keeps a time stored.
    await page.evaluate(async () => {
      FS.writeFile('/c/ONE.TXT', 'first');
      FS.writeFile('/c/TWO.TXT', 'second');
      FS.utime('/c/ONE.TXT', 700000000000, 700000000000);
      FS.utime('/c/TWO.TXT', 700000000000, 700000000000);
      await Module.zelvoriaHost.syncDrive();
      FS.rename('/c/ONE.TXT', '/c/SWAP.TMP');
      FS.rename('/c/TWO.TXT', '/c/ONE.TXT');
      FS.rename('/c/SWAP.TMP', '/c/TWO.TXT');
      await Module.zelvoriaHost.stored();
    });
    await page.reload();
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const swapped = await page.evaluate(() => [FS.readFile('/c/ONE.TXT', { encoding: 'utf8' }),
                                               FS.readFile('/c/TWO.TXT', { encoding: 'utf8' })].join(' '));
    check('two files that changed places are stored so', swapped === 'second first', swapped);

    // Zips refused whole, before anything changes: drive C: on the page and
    // in the store stays as it was.
    const refused = [
      { what: 'a zip with a file and a folder of one name', reason: /A is both a file and a folder/,
        zip: () => zipSync({ A: strToU8('a file'), 'A/B.TXT': strToU8('in a folder') }) },
      { what: 'a zip with one DOS name twice', reason: /X\.TXT is in it twice/i,
        zip: () => zipSync({ 'X.TXT': strToU8('one'), 'x.txt': strToU8('two') }) },
      // Two entries of 65 MiB: their sum is too much.
      { what: 'a zip of more than 128 MiB unpacked', reason: /more than 128 MiB/,
        zip: () => zipSync({ 'ONE.BIN': new Uint8Array(65 << 20), 'TWO.BIN': new Uint8Array(65 << 20) }, { level: 1 }) },
      { what: 'a file that is no zip', reason: /not loaded/, zip: () => strToU8('not a zip at all') },
    ];
    const driveBefore = await pageDrive(page);
    for (const c of refused) {
      writeFileSync(upload, c.zip());
      await page.evaluate(() => { document.getElementById('status').textContent = ''; });
      const loadStarted = Date.now();
      await (await page.$('#load')).uploadFile(upload);
      await waitUntil(page, () => /not loaded/.test(document.getElementById('status').textContent));
      const said = await page.evaluate(() => document.getElementById('status').textContent);
      const changed = driveDifferences(driveBefore, await pageDrive(page), 'the old');
      check(`${c.what} is refused and drive C: stays as it was`, c.reason.test(said) && changed === '',
            `"${said}" after ${Date.now() - loadStarted} ms${changed ? '; ' + changed : ''}`);
    }
    await page.evaluate(() => Module.zelvoriaHost.stored());
    await page.reload();
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const storedAfter = driveDifferences(driveBefore, await pageDrive(page), 'the old');
    check('what is stored of drive C: stays as it was after the refused zips', storedAfter === '', storedAfter);

    // Mute: the test card's tone is not handed to Web Audio, the choice is
    // kept across a reload, and the tone sounds again once unmuted.
    const toneAfterSpace = async () => {
      const before = await page.evaluate(() => Module.zelvoriaHost.soundingPushed);
      await page.keyboard.press('Space');
      await waitUntil(page, (n) => Module.zelvoriaHost.soundingPushed > n, 2000, before).catch(() => {});
      return (await page.evaluate(() => Module.zelvoriaHost.soundingPushed)) - before;
    };
    const startTestcardWithSound = async () => {
      await startProgram(page, 'testcard');
      await page.keyboard.press('h');  // a key lets the page make sound
      await waitUntil(page, () => Module.zelvoriaHost.audioLatency !== null, 3000);
    };
    await startTestcardWithSound();
    await page.click('#mute');
    const mutedTone = await toneAfterSpace();
    await endProgram(page, 'key esc\n');
    await page.reload();
    await waitUntil(page, () => typeof page !== 'undefined' && page.ready);
    const muteKept = await page.evaluate(() => ({
      pressed: document.getElementById('mute').getAttribute('aria-pressed'),
      muted: Module.zelvoriaHost.muted(),
    }));
    await startTestcardWithSound();
    const stillMutedTone = await toneAfterSpace();
    await page.click('#mute');
    const unmutedTone = await toneAfterSpace();
    await endProgram(page, 'key esc\n');
    check('muted, Space hands no sound to Web Audio', mutedTone === 0 && stillMutedTone === 0,
          `${mutedTone} and after a reload ${stillMutedTone} sounding pieces`);
    check('mute is kept across a reload', muteKept.pressed === 'true' && muteKept.muted === true,
          JSON.stringify(muteKept));
    check('unmuted, Space plays the tone again', unmutedTone > 0, `${unmutedTone} sounding pieces`);

    // Full screen from the button, back with the key.
    await page.click('#fullscreen');
    const full = await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 3000 })
      .then(() => true, () => false);
    check('the button shows the picture full screen', full);
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    const left = await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 3000 })
      .then(() => true, () => false);
    check('Alt+Enter leaves full screen', full && left);

    await checkDriveScripts(browser, url);
    await checkClipboard(browser, url);

    // What the browser alone takes for a page woken once per clock tick, in
    // the same tab, next to the share of the waiting test card.
    await page.goto(`http://127.0.0.1:${testServer.address().port}/idle-baseline.html`);
    await new Promise((done) => setTimeout(done, 1000));
    const baseline = await tabProcessorShare(page, browserSession, IDLE_SECONDS);
    const percent = (x) => `${(x * 100).toFixed(2)} %`;
    console.log(`idle testcard: renderer ${percent(idle.renderer)} of a core, main thread ` +
                `${percent(idle.mainThread)}; empty page woken as often: renderer ` +
                `${percent(baseline.renderer)}, main thread ${percent(baseline.mainThread)}`);
    const limit = baseline.renderer + IDLE_MARGIN;
    check('a program that waits for a key takes at most 1 % of a core more than an empty page',
          idle.renderer <= limit, `${percent(idle.renderer)}, limit ${percent(limit)}`);
  } finally {
    await close();
  }
  finish(failures);
}

// The checks' summary and the exit status.
function finish(failures) {
  for (const message of failures) check('no error on the page', false, message);
  const failed = results.filter((r) => !r.ok).length;
  console.log(`${results.length - failed} of ${results.length} checks passed in ` +
              `${((Date.now() - testStart) / 1000).toFixed(0)} s`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
