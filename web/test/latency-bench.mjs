// The web page's answer to a key, in a real browser (Debian's chromium,
// driven over its DevTools protocol): for each program and the start menu
// it presses keys through the browser's own input pipeline (puppeteer's
// keyboard, as a user's keys come) and times, in the page, from the key
// event to the first change of the picture the host presented, through the
// program's own loop. Then the tab's processor share while the program
// waits. Prints per program median, 90 % and worst:
//   changed: key event to the end of the canvas draw that shows the change
//            (JavaScript has the new picture on the canvas);
//   back:    to the first task after the change (the program gave the page
//            back to the browser, which may have rendered a frame first);
//   painted: to the end of the browser's rendering step of the next frame
//            after the change (the frame that carries it to the compositor;
//            putting it on a screen comes after and is not counted).
// The key time is the event's own time stamp, taken when the browser made
// the event, before the page's handlers run. Each key is pressed once the
// picture has been still for a while (Stackrum's falling piece may now and
// then change it first, which can only make its figure look better).
//
//   node web/test/latency-bench.mjs SITE_DIR [PROGRAM] [--all]
//
// PROGRAM: only that one (dorvane, kivetra, shell, stackrum, corrazo);
// --all: every press's figures too. PRESSES (default 40) and IDLE_SECONDS
// (default 5, 0 skips the idle share) set the counts; HEADED=1 opens a
// window (run it under xvfb-run) instead of running headless.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';
import { tabProcessorShare } from './processor-share.mjs';

const args = process.argv.slice(2);
const siteDir = args.find((a) => !a.startsWith('--'));
const only = args.filter((a) => !a.startsWith('--'))[1] || null;
const everyFigure = args.includes('--all');
if (!siteDir) {
  console.error('usage: latency-bench.mjs SITE_DIR [PROGRAM] [--all]');
  process.exit(2);
}
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PRESSES = Number(process.env.PRESSES || 40);
const IDLE_SECONDS = Number(process.env.IDLE_SECONDS ?? 5);
const IDLE_SETTLE_MS = 1500;
const HEADED = process.env.HEADED === '1';
const STILL_MS = 200;    // no change of the picture for this long before a key
const ANSWER_MS = 1000;  // a key not answered within this is counted as unanswered

// The switcher's drive: three candidates, and its sound off when `quiet`.
const kivetraDrive = (quiet) => ({
  'AUTOEXEC.BAT': 'REM\r\n', 'AUTOEXEC.BA1': 'REM\r\n', 'AUTOEXEC.001': 'REM\r\n',
  'SOUNDNF.KVT': quiet ? '1' : '0',
});

// Each case: the program, the files put on drive C: first, the keys that
// bring it to the screen measured, the keys pressed in turn, the key that
// closes the answer after each press (when it must be closed), and the part
// of the picture watched (Dorvane's command column holds a running clock).
const CASES = [
  { what: 'Dorvane arrows', program: 'dorvane', keys: ['ArrowRight', 'ArrowLeft'],
    region: { x: 0, y: 0, w: 516, h: 350 } },
  // With its sound on (its Down plays an effect) and off.
  { what: 'Kivetra Down', program: 'kivetra', files: kivetraDrive(false), start: ['a'],
    keys: ['ArrowDown', 'ArrowUp'] },
  { what: 'Kivetra Down, quiet', program: 'kivetra', files: kivetraDrive(true), start: ['a'],
    keys: ['ArrowDown', 'ArrowUp'] },
  { what: 'start menu Down', program: 'shell', keys: ['ArrowDown', 'ArrowUp'] },
  // Its piece goes on falling: the share is not an idle one.
  { what: 'Stackrum move', program: 'stackrum', start: ['0'], keys: ['ArrowLeft', 'ArrowRight'],
    shareWhile: 'a piece falls' },
  { what: 'Corrazo Odds', program: 'corrazo', keys: ['o'], close: ' ' },
];

// Put into the page before its own scripts: notes each key event (in the
// capture phase on the window, ahead of the host's handler) and, once
// watch() is called, each change of the presented picture inside the region
// watched, with a cheap hash of the 640 x 350 picture the host wrote. The
// page itself runs unchanged: the host's two canvas calls are wrapped on
// their own context objects, only in this bench.
function benchHooks() {
  const bench = { presses: [], lastChange: 0, region: null, hash: 0, pending: false };
  window.latencyBench = bench;
  window.addEventListener('keydown', (e) => {
    bench.presses.push({ key: e.code, stamp: e.timeStamp, changed: null, back: null, painted: null });
  }, true);
  const hashOf = (data) => {
    const words = new Uint32Array(data.buffer, data.byteOffset, data.byteLength >> 2);
    const r = bench.region;
    let h = 2166136261;
    for (let y = r.y; y < r.y + r.h; ++y) {
      const end = y * 640 + r.x + r.w;
      for (let i = y * 640 + r.x; i < end; ++i) h = Math.imul(h ^ words[i], 16777619);
    }
    return h >>> 0;
  };
  // When the program gave the page back after a change (a message posted
  // at the change is handled), and when the frame after it was rendered (a
  // message posted from its animation frame callback is handled after it).
  const afterChange = (press) => {
    const back = new MessageChannel();
    back.port1.onmessage = () => { press.back = performance.now(); };
    back.port2.postMessage(0);
    requestAnimationFrame(() => {
      const rendered = new MessageChannel();
      rendered.port1.onmessage = () => { press.painted = performance.now(); };
      rendered.port2.postMessage(0);
    });
  };
  bench.watch = (region) => {
    bench.region = region || { x: 0, y: 0, w: 640, h: 350 };
    const host = Module.zelvoriaHost;
    const pictureContext = host.picture().getContext('2d');
    const screenContext = document.getElementById('screen').getContext('2d');
    const put = pictureContext.putImageData;
    pictureContext.putImageData = function(image, ...rest) {
      put.call(this, image, ...rest);
      const hash = hashOf(image.data);
      if (hash !== bench.hash) {
        bench.hash = hash;
        bench.pending = true;
      }
    };
    // The host draws the picture onto the page's canvas last of all.
    const draw = screenContext.drawImage;
    screenContext.drawImage = function(...drawArgs) {
      draw.apply(this, drawArgs);
      if (!bench.pending) return;
      bench.pending = false;
      const now = performance.now();
      bench.lastChange = now;
      const press = bench.presses[bench.presses.length - 1];
      if (press && press.changed === null) {
        press.changed = now;
        afterChange(press);
      }
    };
    bench.hash = hashOf(host.picture().getContext('2d').getImageData(0, 0, 640, 350).data);
  };
  // Resolves once the picture has not changed for `ms` (false after `most`).
  bench.still = (ms, most) => new Promise((done) => {
    const giveUp = performance.now() + most;
    const look = () => {
      const now = performance.now();
      if (now - bench.lastChange >= ms) done(true);
      else if (now > giveUp) done(false);
      else setTimeout(look, 10);
    };
    look();
  });
  // Resolves with press `index` once it was painted, or after `most`.
  bench.answer = (index, most) => new Promise((done) => {
    const giveUp = performance.now() + most;
    const look = () => {
      const press = bench.presses[index];
      if ((press && press.painted !== null) || performance.now() > giveUp) done(press || null);
      else setTimeout(look, 5);
    };
    look();
  });
  // Intervals between animation frames over `count` frames, in ms.
  bench.frameTimes = (count) => new Promise((done) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (times.length > count) done(times.slice(1).map((v, i) => v - times[i]));
      else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function figures(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))];
  return { median: at(0.5), p90: at(0.9), worst: sorted[sorted.length - 1] };
}

const ms = (v) => `${v.toFixed(1).padStart(6)} ms`;
const percent = (x) => `${(x * 100).toFixed(2)} %`;

async function pressKey(page, key) {
  if (key.length === 1) await page.keyboard.type(key);
  else await page.keyboard.press(key);
}

async function runCase(page, browserSession, url, c) {
  await page.goto(url);
  await page.waitForFunction(() => typeof page !== 'undefined' && page.ready, { timeout: 15000 });
  if (c.files) {
    await page.evaluate((files) => {
      for (const [name, text] of Object.entries(files)) FS.writeFile(`/c/${name}`, text);
    }, c.files);
  }
  await page.click(`#programs button[data-program="${c.program}"]`);
  await page.waitForFunction((name) => page.running === name, { timeout: 5000 }, c.program);
  await page.evaluate((region) => latencyBench.watch(region), c.region || null);
  await sleep(1500);
  for (const key of c.start || []) {
    await pressKey(page, key);
    await sleep(500);
  }
  const figuresOf = { changed: [], back: [], painted: [] };
  const perPress = [];
  let missed = 0;
  for (let i = 0; i < PRESSES; ++i) {
    await page.evaluate((still) => latencyBench.still(still, 3000), STILL_MS);
    const index = await page.evaluate(() => latencyBench.presses.length);
    await pressKey(page, c.keys[i % c.keys.length]);
    const press = await page.evaluate((n, most) => latencyBench.answer(n, most), index, ANSWER_MS);
    if (!press || press.changed === null || press.painted === null) {
      ++missed;
    } else {
      for (const [name, values] of Object.entries(figuresOf)) values.push(press[name] - press.stamp);
      perPress.push(Object.keys(figuresOf).map((name) => (press[name] - press.stamp).toFixed(1)).join('/'));
    }
    if (c.close) {
      await page.evaluate((still) => latencyBench.still(still, 3000), STILL_MS);
      await pressKey(page, c.close);
    }
  }
  // The idle share once the program answered everything and any sound has
  // ended (the host wakes for a second after the last sounding sample).
  await page.evaluate((still) => latencyBench.still(still, 3000), STILL_MS);
  await sleep(IDLE_SETTLE_MS);
  const share = IDLE_SECONDS > 0 ? await tabProcessorShare(page, browserSession, IDLE_SECONDS) : null;
  await page.evaluate(() => Module.zelvoriaHost.stop());
  await page.waitForFunction(() => page.running === null, { timeout: 15000 });
  if (everyFigure) console.log(`${c.what} (changed/back/painted ms): ${perPress.join(' ')}`);
  const title = c.what.padEnd(20);
  if (!perPress.length) {
    console.log(`${title} no answer to any of ${missed} presses`);
    return;
  }
  const labels = { changed: 'changed', back: 'page back', painted: 'painted' };
  for (const [name, values] of Object.entries(figuresOf)) {
    const f = figures(values);
    console.log(`${name === 'changed' ? title : ' '.repeat(20)} ${labels[name].padEnd(10)} median ${ms(f.median)}` +
                `  90 % ${ms(f.p90)}  worst ${ms(f.worst)}`);
  }
  console.log(`${' '.repeat(20)} n=${perPress.length}, ${missed} unanswered` +
              (share ? `; ${c.shareWhile ? `while ${c.shareWhile}` : 'idle'} ${percent(share.renderer)} of a core ` +
                        `(main thread ${percent(share.mainThread)})` : ''));
}

async function main() {
  const server = await serve(siteDir);
  const baselineServer = await serve(new URL('.', import.meta.url).pathname);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'zelvoria-latency-'));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: !HEADED,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=1100,760'],
    defaultViewport: { width: 1100, height: 760, deviceScaleFactor: 1 },
  });
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
    await page.evaluateOnNewDocument(benchHooks);
    const browserSession = await browser.target().createCDPSession();
    await page.goto(url);
    await page.waitForFunction(() => typeof page !== 'undefined' && page.ready, { timeout: 15000 });
    const frames = figures(await page.evaluate(() => latencyBench.frameTimes(120)));
    console.log(`${HEADED ? 'headed' : 'headless'} chromium, animation frames every ${frames.median.toFixed(1)} ms ` +
                `(median; 90 % ${frames.p90.toFixed(1)}, worst ${frames.worst.toFixed(1)}); ${PRESSES} presses a case`);
    for (const c of CASES) {
      if (!only || only === c.program) await runCase(page, browserSession, url, c);
    }
    if (IDLE_SECONDS > 0) {
      await page.goto(`http://127.0.0.1:${baselineServer.address().port}/idle-baseline.html`);
      await sleep(1000);
      const baseline = await tabProcessorShare(page, browserSession, IDLE_SECONDS);
      console.log(`empty page woken once per clock tick: ${percent(baseline.renderer)} of a core ` +
                  `(main thread ${percent(baseline.mainThread)})`);
    }
  } finally {
    await browser.close();
    server.close();
    baselineServer.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
