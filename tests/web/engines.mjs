// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines behind one small interface, so that the same
// tests drive each: Debian's chromium (puppeteer-core over its DevTools
// protocol), firefox-esr (puppeteer-core over WebDriver BiDi) and WebKitGTK
// (WebKitWebDriver with its MiniBrowser under a private Xvfb, over classic
// WebDriver, which needs no client library: its commands are plain JSON over
// HTTP). No browser is downloaded.
//
// launch(engine, { downloads }) resolves to { name, open(url, options),
// close() }, or throws when the engine cannot start; what a page downloads
// lands in the folder `downloads` (when not given, a temporary one that
// close() removes). open() resolves to a page:
//   evaluate(fn, ...args)   fn's result, awaited, run in the page
//   waitFor(fn, ...args)    until fn is truthy in the page (30 s at most)
//   click(selector), rightClick(selector), type(selector, text)
//   touch(x, y, holdMs)     a finger on the viewport's point for holdMs:
//                           real touch input where the engine's driver
//                           gives it (chromium; WebKitWebDriver's touch
//                           actions where they arrive as touch), else
//                           pointer events of type touch dispatched as a
//                           finger makes them, then the click a browser
//                           follows a tap with; resolves to 'touch' or
//                           'dispatched'
//   setViewport(width, height), screenshot(file), close()
//   closeTabs()             the addresses of the tabs or windows opened since
//                           the page was, which are closed
//   protocolErrors()        console errors and refused requests the engine's
//                           protocol reported ([] where it reports none)
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const puppeteer = createRequire(import.meta.url)('puppeteer-core');
const TIMEOUT_MS = 30000;
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

export async function launch(engine, { downloads = null } = {}) {
  if (!['chromium', 'firefox', 'webkit'].includes(engine)) throw new Error(`unknown engine ${engine}`);
  const folder = downloads || fs.mkdtempSync(path.join(os.tmpdir(), 'hissan-downloads-'));
  const removeFolder = () => { if (!downloads) fs.rmSync(folder, { recursive: true, force: true, maxRetries: 3 }); };
  try {
    const browser = await (engine === 'webkit' ? launchWebKit(folder) : launchPuppeteer(engine, folder));
    const close = browser.close;
    return { ...browser, close: async () => { try { await close(); } finally { removeFolder(); } } };
  } catch (e) {
    removeFolder();
    throw e;
  }
}

// ---- chromium and firefox: puppeteer-core ----
async function launchPuppeteer(engine, downloads) {
  const browser = engine === 'chromium'
    ? await puppeteer.launch({
      executablePath: process.env.HISSAN_CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    })
    : await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.HISSAN_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: { 'browser.download.folderList': 2, 'browser.download.dir': downloads },
    });
  return {
    name: engine,
    puppeteer: browser,
    async open(url, { width = 800, height = 700, touch = false } = {}) {
      const page = await browser.newPage();
      if (engine === 'chromium') {
        await (await page.createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      }
      const before = new Set(await browser.pages());
      const errors = [];
      // Only chromium emulates a touch screen (headless firefox-esr's
      // driver refuses touch actions: those are dispatched, below).
      if (touch && engine === 'chromium') {
        await page.emulate({ viewport: { width, height, hasTouch: true, isMobile: true }, userAgent: await browser.userAgent() });
      } else {
        await page.setViewport({ width, height });
      }
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      page.on('pageerror', (e) => errors.push(String(e)));
      // The file, its own data, and chromium's PDF viewer showing a PDF of the page's.
      page.on('request', (r) => {
        if (!/^(file|data|blob|chrome|chrome-extension):/.test(r.url())) errors.push('requested ' + r.url().slice(0, 100));
      });
      await page.goto(url);
      const closeTabs = async () => {
        const opened = (await browser.pages()).filter((p) => p !== page && !before.has(p));
        const urls = opened.map((p) => p.url());
        for (const p of opened) await p.close();
        // A tab behind another draws nothing, and a finger's or a click's
        // input to it waits for it to.
        if (opened.length) await page.bringToFront();
        return urls;
      };
      return puppeteerPage(page, errors, touch && engine === 'chromium', closeTabs);
    },
    close: () => browser.close(),
  };
}

function puppeteerPage(page, errors, touchable, closeTabs) {
  return {
    raw: page,
    closeTabs,
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    // Polled by a timer: a page's animation frames stop while another tab is in front.
    waitFor: (fn, ...args) => page.waitForFunction(fn, { timeout: TIMEOUT_MS, polling: 50 }, ...args),
    click: (selector) => page.click(selector),
    rightClick: (selector) => page.click(selector, { button: 'right' }),
    // As a person types over a box: click into it, select all, type.
    async type(selector, text) {
      await page.click(selector);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.type(text);
    },
    async touch(x, y, holdMs) {
      if (!touchable) return dispatchTouch(this.evaluate, x, y, holdMs);
      await page.touchscreen.touchStart(x, y);
      await new Promise((r) => setTimeout(r, holdMs));
      await page.touchscreen.touchEnd();
      return 'touch';
    },
    setViewport: (width, height) => page.setViewport({ width, height, hasTouch: touchable, isMobile: touchable }),
    screenshot: (file) => page.screenshot({ path: file }),
    protocolErrors: () => [...errors],
    close: () => page.close(),
  };
}

// ---- webkit: WebKitWebDriver and its MiniBrowser, under Xvfb ----
const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
});

// A private X server: -displayfd names a free display once it listens.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1600x1400x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    let out = '';
    x.on('error', reject);
    x.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    x.stdout.on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve({ process: x, display: ':' + out.trim() });
    });
  });
}

// The MiniBrowser saves a download in its home folder: the folder given.
async function launchWebKit(downloads) {
  const xvfb = await startXvfb();
  const port = await freePort();
  const driver = spawn(process.env.HISSAN_WEBKITDRIVER || 'WebKitWebDriver', ['--port=' + port],
    { stdio: 'ignore', env: { ...process.env, DISPLAY: xvfb.display, HOME: downloads } });
  const stop = () => { driver.kill(); xvfb.process.kill(); };
  process.on('exit', stop);
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(2 * TIMEOUT_MS),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`${method} ${path.replace(/^\/session\/[^/]+/, '')}: ${value.error}: ${value.message}`);
    return value;
  };
  // The driver listens a moment after it starts.
  let session;
  for (let attempt = 0; ; ++attempt) {
    try {
      session = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
      });
      break;
    } catch (e) {
      if (attempt >= 50 || !/fetch failed|ECONNREFUSED/.test(String(e.cause || e.message))) { stop(); throw e; }
      await new Promise((r) => setTimeout(r, 200));
    }
  }
  const s = `/session/${session.sessionId}`;
  await call('POST', `${s}/timeouts`, { script: TIMEOUT_MS });
  const fingerIsTouch = await touchActionsAreTouch(call, s);
  // The MiniBrowser's toolbar and frame: the window is this much larger than
  // its page. Read on the blank page that has not been resized, so settled.
  const [cw, ch] = await call('POST', `${s}/execute/sync`,
    { script: 'return [outerWidth - innerWidth, outerHeight - innerHeight];', args: [] });
  const chrome = { width: cw, height: ch };
  let opened = false;
  return {
    name: 'webkit',
    // One window, one page at a time: open() navigates it anew.
    async open(url, { width = 800, height = 700 } = {}) {
      if (opened) throw new Error('webkit: one page at a time');
      opened = true;
      const page = webkitPage(call, s, () => { opened = false; }, fingerIsTouch, await call('GET', `${s}/window`), chrome);
      // A fresh document even when only the fragment differs from the
      // last, opened at its size.
      await call('POST', `${s}/url`, { url: 'about:blank' });
      await page.setViewport(width, height);
      await call('POST', `${s}/url`, { url });
      return page;
    },
    async close() {
      try { await call('DELETE', s); } finally { stop(); }
    },
  };
}

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const CONTROL = '\uE009';

// WebKitWebDriver takes touch actions, but WebKitGTK with no touch screen
// (as under Xvfb) delivers them as a mouse's: asked once, on a blank page.
async function touchActionsAreTouch(call, s) {
  await call('POST', `${s}/url`, { url: 'data:text/html,<body style="margin:0;height:100vh">' +
    '<script>addEventListener("pointerdown", (e) => { window.kind = e.pointerType; })</script>' });
  await call('POST', `${s}/actions`, { actions: [fingerActions(20, 20, 10)] });
  await call('DELETE', `${s}/actions`);
  return (await call('POST', `${s}/execute/sync`, { script: 'return window.kind || "";', args: [] })) === 'touch';
}
const fingerActions = (x, y, holdMs) => ({ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: [
  { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
  { type: 'pointerDown', button: 0 }, { type: 'pause', duration: holdMs }, { type: 'pointerUp', button: 0 }] });

// Whether fn became truthy in the page within ms.
async function waitIn(evaluate, ms, fn, ...args) {
  const until = Date.now() + ms;
  while (!(await evaluate(fn, ...args))) {
    if (Date.now() > until) return false;
    await new Promise((r) => setTimeout(r, 50));
  }
  return true;
}

function webkitPage(call, s, closed, fingerIsTouch, own, chrome) {
  // A function and its arguments, run in the page; a promise it returns is awaited.
  const evaluate = (fn, ...args) => call('POST', `${s}/execute/sync`, {
    script: `return (${fn}).apply(null, arguments);`, args,
  });
  const element = async (selector) => (await call('POST', `${s}/element`, { using: 'css selector', value: selector }))[ELEMENT];
  const mouse = async (selector, button) => {
    const id = await element(selector);
    await call('POST', `${s}/actions`, { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', x: 0, y: 0, origin: { [ELEMENT]: id } },
      { type: 'pointerDown', button }, { type: 'pointerUp', button }] }] });
    await call('DELETE', `${s}/actions`);
  };
  return {
    call,
    session: s,
    element,
    evaluate,
    async waitFor(fn, ...args) {
      if (!(await waitIn(evaluate, TIMEOUT_MS, fn, ...args))) {
        throw new Error(`webkit: timed out waiting for ${String(fn).slice(0, 80)}`);
      }
    },
    click: (selector) => mouse(selector, 0),
    async touch(x, y, holdMs) {
      if (!fingerIsTouch) return dispatchTouch(evaluate, x, y, holdMs);
      await call('POST', `${s}/actions`, { actions: [fingerActions(x, y, holdMs)] });
      await call('DELETE', `${s}/actions`);
      return 'touch';
    },
    rightClick: (selector) => mouse(selector, 2),
    // As a person types over a box: click into it, select all, type.
    async type(selector, text) {
      await mouse(selector, 0);
      const keys = [{ type: 'keyDown', value: CONTROL }, { type: 'keyDown', value: 'a' }, { type: 'keyUp', value: 'a' },
        { type: 'keyUp', value: CONTROL }];
      for (const c of text) keys.push({ type: 'keyDown', value: c }, { type: 'keyUp', value: c });
      await call('POST', `${s}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions: keys }] });
      await call('DELETE', `${s}/actions`);
    },
    // The window's size less its chrome (MiniBrowser's toolbar) makes the
    // viewport. The page hears of a new size a moment later, and a busy
    // machine can make that moment long: a size read too early would set the
    // window wrong, so a size that does not come out is measured once it has
    // settled and the window set again.
    async setViewport(width, height) {
      const fits = (wanted) => innerWidth === wanted[0] && innerHeight === wanted[1];
      for (let attempt = 0; attempt < 4; ++attempt) {
        await call('POST', `${s}/window/rect`, { width: width + chrome.width, height: height + chrome.height });
        if (await waitIn(evaluate, 3000, fits, [width, height])) return;
        const [w, h, ow, oh] = await evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
        chrome.width = ow - w;
        chrome.height = oh - h;
      }
      throw new Error(`webkit: the page never came to ${width} × ${height}`);
    },
    async screenshot(file) {
      fs.writeFileSync(file, Buffer.from(await call('GET', `${s}/screenshot`), 'base64'));
    },
    protocolErrors: () => [],
    async closeTabs() {
      const urls = [];
      for (const handle of (await call('GET', `${s}/window/handles`)).filter((h) => h !== own)) {
        await call('POST', `${s}/window`, { handle });
        urls.push(await call('GET', `${s}/url`));
        await call('DELETE', `${s}/window`);
      }
      await call('POST', `${s}/window`, { handle: own });
      return urls;
    },
    async close() { closed(); },
  };
}

// A finger as the page sees it: pointerdown, pointerup holdMs later, then a
// click, on whatever is at the point.
function dispatchTouch(evaluate, x, y, holdMs) {
  return evaluate((px, py, hold) => new Promise((resolve) => {
    const target = document.elementFromPoint(px, py);
    const at = { bubbles: true, cancelable: true, composed: true, clientX: px, clientY: py, pointerId: 7, pointerType: 'touch',
      isPrimary: true, button: 0 };
    target.dispatchEvent(new PointerEvent('pointerdown', { ...at, buttons: 1 }));
    setTimeout(() => {
      target.dispatchEvent(new PointerEvent('pointerup', { ...at, buttons: 0 }));
      target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, clientX: px, clientY: py, detail: 1 }));
      resolve('dispatched');
    }, hold);
  }), x, y, holdMs);
}
