// The web build played in Debian's chromium, headless, against the page the
// web server serves: the menus lead into a game as a person clicks them; the
// canvas shows the very frames of the native headless program; a longer game
// ends in the native run's state; a changed setting outlives a reload.
//
//   KELVARN_WEB=build/web KELVARN_NATIVE=build/release node --test tests/web/web.test.mjs
// KELVARN_NATIVE is a native build of the same source: its kelvarn and data
// make the reference runs. KELVARN_WEB_SHOTS=DIR keeps the screenshots taken.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '../..');
const webDir = resolve(process.env.KELVARN_WEB || join(repo, 'build/web'));
const nativeDir = resolve(process.env.KELVARN_NATIVE || join(repo, 'build/release'));
const shotsDir = process.env.KELVARN_WEB_SHOTS ? resolve(process.env.KELVARN_WEB_SHOTS) : null;
const scratch = mkdtempSync(join(tmpdir(), 'kelvarn-web-test-'));

// What a person would see, and nothing of the machine's own network.
const chromiumFlags = [
  '--no-sandbox', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--force-color-profile=srgb', '--mute-audio',
  '--autoplay-policy=user-gesture-required',
];

let server, origin, browser;

before(async () => {
  server = spawn(process.execPath, [join(repo, 'tools/web/serve.mjs'), webDir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  origin = await new Promise((ok, fail) => {
    server.stdout.on('data', (d) => {
      const m = /serving (http:\S+)/.exec(String(d));
      if (m) ok(m[1].replace(/\/$/, ''));
    });
    server.on('exit', (code) => fail(new Error(`the server stopped (${code})`)));
  });
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  if (shotsDir) mkdirSync(shotsDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.kill();
  rmSync(scratch, { recursive: true, force: true });
});

// A fresh browser profile (empty storage) showing the page at 800x600, so the
// canvas that fills the page shows the game's picture pixel for pixel.
async function openPage(query = '', context = null) {
  const ctx = context || (await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1 }));
  const page = await ctx.newPage();
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push(String(e)));
  const opened = Date.now();
  await page.goto(`${origin}/${query}`);
  page.log = log;
  page.opened = opened;
  return page;
}

const framesRun = (page) => page.evaluate(() => (window.kelvarnFrameTimes || []).length);

async function waitForFrames(page, n, what = `${n} frames`) {
  await page.waitForFunction((n) => (window.kelvarnFrameTimes || []).length >= n || window.kelvarnEnded !== undefined,
    n, { timeout: 120000 }).catch(() => {});
  const got = await framesRun(page);
  assert.ok(got >= n, `${what}: the page ran ${got} frames\n${page.log.join('\n')}`);
}

async function waitForEnd(page) {
  await page.waitForFunction(() => window.kelvarnEnded !== undefined, null, { timeout: 600000 });
  return page.evaluate(() => window.kelvarnEnded);
}

// The canvas as the player sees it (the page's notice and button put aside), as RGB bytes.
async function canvasPixels(page, name) {
  await page.evaluate(() => {
    document.getElementById('notice').hidden = true;
    document.getElementById('full').hidden = true;
  });
  const png = await page.locator('#canvas').screenshot({ animations: 'disabled' });
  if (shotsDir && name) writeFileSync(join(shotsDir, `${name}.png`), png);
  return rgbOf(PNG.sync.read(png));
}

function rgbOf(image) {
  const rgb = Buffer.alloc(image.width * image.height * 3);
  for (let i = 0, j = 0; i < image.data.length; i += 4, j += 3) {
    rgb[j] = image.data[i]; rgb[j + 1] = image.data[i + 1]; rgb[j + 2] = image.data[i + 2];
  }
  return { width: image.width, height: image.height, rgb };
}

// The native program's run with the same arguments, headless.
function nativeRun(args, name) {
  const dir = mkdtempSync(join(scratch, `${name}-`));
  const shot = join(dir, 'frame.png'), report = join(dir, 'report.json');
  execFileSync(join(nativeDir, 'kelvarn'), ['--headless', ...args, '--screenshot', shot, '--report', report], {
    env: { ...process.env, KELVARN_DATA_DIR: nativeDir, KELVARN_CONFIG_DIR: join(dir, 'config') },
  });
  return { frame: rgbOf(PNG.sync.read(readFileSync(shot))), report: JSON.parse(readFileSync(report, 'utf8')) };
}

function queryOf(args) {
  const parts = [];
  for (let i = 0; i < args.length; i++) {
    const key = args[i].replace(/^--/, '');
    const next = args[i + 1];
    if (next !== undefined && !next.startsWith('--')) parts.push(`${key}=${encodeURIComponent(args[++i])}`);
    else parts.push(key);
  }
  return '?' + parts.join('&');
}

function assertSameFrame(got, expected, what) {
  assert.equal(`${got.width}x${got.height}`, `${expected.width}x${expected.height}`, `${what}: canvas size`);
  let differing = 0, first = -1;
  for (let i = 0; i < got.rgb.length; i++) {
    if (got.rgb[i] !== expected.rgb[i]) {
      if (first < 0) first = i;
      differing++;
    }
  }
  if (differing) {
    const p = Math.floor(first / 3);
    assert.fail(`${what}: ${differing} bytes differ from the native frame, the first at (${p % got.width}, ` +
      `${Math.floor(p / got.width)}): ${got.rgb.subarray(p * 3, p * 3 + 3).join(',')} for ` +
      `${expected.rgb.subarray(p * 3, p * 3 + 3).join(',')}`);
  }
}

// The web run of `args` on the fixed clock, to its end: its last canvas and report.
async function webRun(args, name) {
  const page = await openPage(queryOf(['--fixed-clock', ...args, '--report', '/tmp/report.json']));
  const status = await waitForEnd(page);
  assert.equal(status, 0, `${name}: the web run ended with status ${status}\n${page.log.join('\n')}`);
  const report = JSON.parse(await page.evaluate(() => FS.readFile('/tmp/report.json', { encoding: 'utf8' })));
  const frame = await canvasPixels(page, name);
  await page.context().close();
  return { frame, report };
}

test('the main menu and the first frames of prepared scenes are the native frames', async () => {
  const runs = [
    { name: 'main-menu', args: ['--seed', '1', '--frames', '30'] },
    { name: 'scene-fire-carpet', args: ['--seed', '1', '--frames', '1', '--scene', 'fire-carpet'] },
    { name: 'scene-sea-blasts', args: ['--seed', '1', '--frames', '1', '--scene', 'sea-blasts'] },
    { name: 'scene-won-200', args: ['--seed', '3', '--frames', '200', '--scene', 'won'] },
  ];
  for (const run of runs) {
    const native = nativeRun(run.args, run.name);
    const web = await webRun(run.args, run.name);
    assertSameFrame(web.frame, native.frame, run.name);
    assert.equal(web.report.state_hash, native.report.state_hash, `${run.name}: state`);
  }
});

test('a longer computer game ends in the native run\'s state', async () => {
  for (const [type, frames] of [[2, 3000], [0, 1500]]) {
    const args = ['--seed', '7', '--autoplay', '--game-type', String(type), '--difficulty', '1', '--frames', String(frames)];
    const name = `autoplay-type${type}`;
    const native = nativeRun(args, name);
    const web = await webRun(args, name);
    assert.equal(web.report.frames, native.report.frames, `${name}: frames`);
    assert.equal(web.report.score, native.report.score, `${name}: score`);
    assert.equal(web.report.state_hash, native.report.state_hash, `${name}: state`);
    assertSameFrame(web.frame, native.frame, `${name}: last frame`);
  }
});

// The state of the page's Web Audio, through which the game's sound plays.
const audioState = (page) => page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');

// A browser on a person's desktop keeps a page's sound suspended until the
// person first clicks or types; headless chromium lets it play at once. This
// puts the desktop's rule back, for the page to overcome.
function holdSoundUntilAGesture() {
  let gesture = false;
  for (const kind of ['mousedown', 'keydown', 'touchstart'])
    window.addEventListener(kind, (e) => { gesture ||= e.isTrusted; }, true);
  const Real = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = class extends Real {
    constructor(...args) {
      super(...args);
      if (!gesture) this.suspend();
    }
  };
}

// The buttons of the main menu and the game setup, in picture pixels.
const newGame = [700, 285];
const typeButton = { gunboat: [100, 368], cruiser: [100, 422], battleship: [100, 476], battery: [100, 530] };
const firstLevel = [290, 125];
const gameTypeNumber = { battery: 0, battleship: 1, cruiser: 2, gunboat: 3 };

test('a person clicks through the menus into a game of each type', async () => {
  for (const [type, button] of Object.entries(typeButton)) {
    // The clock is the page's own; the run ends a while after the game starts.
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    await context.addInitScript(holdSoundUntilAGesture);
    const page = await openPage(queryOf(['--frames', '420', '--report', '/tmp/report.json']), context);
    await waitForFrames(page, 20, 'the main menu');
    // The browser lets the sound start with the first click, not before.
    await page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'suspended', null, { timeout: 5000 })
      .catch(() => {});
    assert.equal(await audioState(page), 'suspended', `${type}: the sound before a click`);
    if (type === 'gunboat') await canvasPixels(page, 'menu-main');
    await page.mouse.click(...newGame);
    await waitForFrames(page, 40, 'the game setup');
    await page.mouse.click(...button);
    await waitForFrames(page, 50);
    if (type === 'gunboat') await canvasPixels(page, 'menu-setup');
    await page.mouse.click(...firstLevel);
    assert.equal(await audioState(page), 'running', `${type}: the sound after the clicks`);
    await waitForFrames(page, 300, 'the game');
    // A person aims and fires.
    await page.mouse.move(400, 200);
    await page.mouse.down();
    await waitForFrames(page, 330);
    await page.mouse.up();
    await canvasPixels(page, `game-${type}`);
    assert.equal(await waitForEnd(page), 0, page.log.join('\n'));
    const report = JSON.parse(await page.evaluate(() => FS.readFile('/tmp/report.json', { encoding: 'utf8' })));
    assert.equal(report.screen, 'game', `${type}: the run ends in the game`);
    assert.equal(report.game_type, gameTypeNumber[type], `${type}: the game type clicked`);
    assert.equal(report.level, 1);
    await page.context().close();
  }
});

test('a changed setting is kept across a reload', async () => {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const settingsFile = '/home/web_user/.config/Kvrn/settings.txt';
  const stored = (page) => page.evaluate((f) => {
    try { return FS.readFile(f, { encoding: 'utf8' }); } catch (e) { return ''; }
  }, settingsFile);
  const page = await openPage('', context);
  await waitForFrames(page, 20, 'the main menu');
  assert.doesNotMatch(await stored(page), /SoundOn=Off/, 'a first start has the sound on');
  await page.keyboard.press('s');  // the sound effects' switch
  await page.waitForFunction(() => window.kelvarnStorage.asked > 0 &&
    window.kelvarnStorage.done === window.kelvarnStorage.asked, null, { timeout: 30000 });
  assert.match(await stored(page), /SoundOn=Off/);

  await page.reload();
  await waitForFrames(page, 5, 'the main menu after the reload');
  const after = await stored(page);
  assert.match(after, /SoundOn=Off/, 'the switch outlives the reload');
  await context.close();
});

test('a gamepad steers the ship', async () => {
  // A standard gamepad, as the browser's Gamepad API shows one, plugged in
  // before the page opens; its d-pad's right button (15) held from frame 20.
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  await context.addInitScript(() => {
    const pad = {
      id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
      axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const args = ['--seed', '5', '--game-type', '2', '--difficulty', '0', '--level', '1', '--frames', '300'];
  const page = await openPage(queryOf(['--fixed-clock', ...args, '--report', '/tmp/report.json']), context);
  await waitForFrames(page, 20);
  await page.evaluate(() => {
    Object.assign(window.testPad.buttons[15], { pressed: true, touched: true, value: 1 });
    window.testPad.timestamp++;
  });
  assert.equal(await waitForEnd(page), 0, page.log.join('\n'));
  const report = JSON.parse(await page.evaluate(() => FS.readFile('/tmp/report.json', { encoding: 'utf8' })));
  await context.close();
  const still = nativeRun(args, 'gamepad').report;
  assert.ok(report.player.x > still.player.x + 60,
    `the cruiser sailed right: x ${report.player.x}, without the pad ${still.player.x}`);
});

// Milliseconds a frame of the native program takes on the same run: the
// difference of two runs' times over the difference of their frames.
function nativeFrameMs(args) {
  const dir = mkdtempSync(join(scratch, 'timing-'));
  const run = (frames) => {
    const start = process.hrtime.bigint();
    execFileSync(join(nativeDir, 'kelvarn'), ['--headless', ...args, '--frames', String(frames)], {
      env: { ...process.env, KELVARN_DATA_DIR: nativeDir, KELVARN_CONFIG_DIR: join(dir, 'config') },
    });
    return Number(process.hrtime.bigint() - start) / 1e6;
  };
  mkdirSync(join(dir, 'config'));
  writeFileSync(join(dir, 'config/settings.txt'), 'Graphic=4\nTrueColorOn=On\n');
  const best = (frames) => Math.min(run(frames), run(frames), run(frames));
  return (best(310) - best(10)) / 300;
}

test('the page is playable soon, and its frames cost what the native frames cost', async () => {
  // Figures for the note; they do not decide the test.
  const page = await openPage('');
  await waitForFrames(page, 1, 'the first frame');
  const marks = await page.evaluate(() => window.kelvarnMarks);
  console.log(`# after the page was asked for: the program and its data ready in ${marks.ready.toFixed(0)} ms, ` +
    `the first frame shown at ${marks.firstFrame.toFixed(0)} ms`);
  await page.context().close();

  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const seed = await openPage('', context);
  await waitForFrames(seed, 5);
  // The benchmarks' detail: 4, all 10000 blasts of the busiest scene.
  await seed.evaluate(() => {
    FS.writeFile('/home/web_user/.config/Kvrn/settings.txt', 'Graphic=4\nTrueColorOn=On\n');
    return new Promise((ok) => FS.syncfs(false, ok));
  });
  await seed.close();
  for (const scene of [['--scene', 'busiest'], ['--autoplay', '--game-type', '2', '--difficulty', '1', '--level', '21']]) {
    const args = ['--fixed-clock', '--seed', '1', ...scene];
    const page = await openPage(queryOf([...args, '--frames', '310']), context);
    await waitForEnd(page);
    // The frame's own work, without handing the picture to the canvas, as the headless native frame.
    const { frames, presents } = await page.evaluate(() => ({
      frames: window.kelvarnFrameTimes.slice(10), presents: window.kelvarnPresentTimes.slice(10) }));
    const sum = (list) => list.reduce((a, b) => a + b, 0);
    const work = (sum(frames) - sum(presents)) / frames.length;
    const native = nativeFrameMs(['--seed', '1', ...scene]);
    console.log(`# ${scene.join(' ')}: a frame's work in the page ${work.toFixed(2)} ms on average, native ` +
      `${native.toFixed(2)} ms: ${(work / native).toFixed(2)}x; handing it to the canvas ` +
      `${(sum(presents) / frames.length).toFixed(2)} ms more`);
    await page.close();
  }
  await context.close();
});
