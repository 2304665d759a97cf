// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browsers print: the set's PDF, the desktop's very pages, one a
// sheet, the key after them, pictures and all. Each browser prints without
// a dialog to a PDF file: chromium with a window (under Xvfb) and
// --kiosk-printing, firefox-esr headless with silent printing to a file
// (WebKitWebDriver has no print command, and WebKitGTK no silent printing:
// web_test.mjs checks what the page hands WebKit to print).
// - The first press after opening the page, Ⅲ÷Ⅱ with one sheet, prints at
//   once (the page once printed its own HTML, whose pictures had not loaded
//   at the first press: a sheet without a digit).
// - Then a set typed into the address, printed from the preview's 印刷: as
//   many pages as the desktop's, the key after the sheets, each looking like
//   the desktop's page; another seed's page is told apart.
// Chromium twice: served over http, where the page prints its PDF from a
// hidden frame, and opened from a file, where chromium keeps such a frame
// apart from the page and the PDF opens in the viewer, whose print button
// is pressed. Firefox from a file: its viewer prints from the hidden frame.
// Usage: node print_test.mjs HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when no browser can start.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { desktopArgs } from './desktop_args.mjs';

const [html, hissan, work] = process.argv.slice(2);
const supportDir = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'support');
const DPI = 100;
const COARSE_LIMIT = 20;  // as the printers' pages are compared (queue_output.bash)
const TIMEOUT_MS = 60000;
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL: ${what}${detail ? ': ' + detail : ''}`);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page served as it would be from a web server: the one file.
const server = http.createServer((req, res) => {
  res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
  res.end(fs.readFileSync(html));
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const addresses = { http: `http://127.0.0.1:${server.address().port}/hissan.html`, file: 'file://' + path.resolve(html) };

// Each browser's print goes straight to a PDF file in `out`.
function launch(engine, out) {
  if (engine === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.HISSAN_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: {
        'print.always_print_silent': true,
        'print.show_print_progress': false,
        print_printer: 'Mozilla Save to PDF',
        'print.printer_Mozilla_Save_to_PDF.print_to_file': true,
        'print.printer_Mozilla_Save_to_PDF.print_to_filename': path.join(out, 'printed.pdf'),
      },
    });
  }
  const profile = fs.mkdtempSync(path.join(work, 'profile-'));
  fs.mkdirSync(path.join(profile, 'Default'));
  const toPdf = { version: 2, recentDestinations: [{ id: 'Save as PDF', origin: 'local', account: '' }], selectedDestinationId: 'Save as PDF' };
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify({
    printing: { print_preview_sticky_settings: { appState: JSON.stringify(toPdf) } },
    savefile: { default_directory: out },
  }));
  return puppeteer.launch({
    executablePath: process.env.HISSAN_CHROMIUM || '/usr/bin/chromium',
    headless: false,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--kiosk-printing', '--window-size=1000,800'],
  });
}

// The next file printed into `out`, whole (its size settled), moved to
// `name`; in chromium, a PDF viewer's tab that opens meanwhile is printed
// from, as its print button would. Resolves to { file, seconds, fromViewer },
// file null when nothing was printed.
async function nextPrint(engine, browser, out, name, viewers) {
  const startedAt = Date.now();
  let fromViewer = false;
  let last = null;
  while (Date.now() - startedAt < TIMEOUT_MS) {
    await sleep(250);
    const viewer = engine === 'chromium' && browser.targets().find((t) => t.type() === 'page' && t.url().startsWith('blob:') && !viewers.has(t));
    if (viewer) {
      viewers.add(viewer);
      fromViewer = true;
      const tab = await viewer.page();
      await tab.waitForFunction(() => document.readyState === 'complete');
      await tab.evaluate(() => window.print());
    }
    const printed = fs.readdirSync(out).filter((f) => f.endsWith('.pdf'));
    if (printed.length === 0) continue;
    const file = path.join(out, printed[0]);
    const size = fs.statSync(file).size;
    if (size > 0 && last === size) {
      fs.renameSync(file, path.join(work, name));
      return { file: path.join(work, name), seconds: ((Date.now() - startedAt) / 1000).toFixed(1), fromViewer };
    }
    last = size;
  }
  return { file: null, seconds: ((Date.now() - startedAt) / 1000).toFixed(1), fromViewer };
}

const shell = (script, ...args) => execFileSync('bash', ['-c', script, 'bash', ...args], { stdio: ['ignore', 'pipe', 'pipe'] }).toString();
const coarselyApart = (a, b) => Number(shell(`scratch="$3"; source "${supportDir}/queue_output.bash"; coarsely_apart "$1" "$2"`, a, b, work));
const render = (pdf, prefix) => {
  execFileSync('pdftoppm', ['-r', String(DPI), '-gray', '-png', pdf, prefix]);
  return fs.readdirSync(path.dirname(prefix)).filter((f) => f.startsWith(path.basename(prefix) + '-')).sort()
    .map((f) => path.join(path.dirname(prefix), f));
};
const images = (pdf) => execFileSync('pdfimages', ['-list', pdf]).toString().trim().split('\n').length - 2;
// The command line's --pdf for a fragment's settings, into `out`.
function desktopPdf(fragment, out) {
  const { args, paper } = desktopArgs(fragment);
  execFileSync(hissan, [...args, '--pdf', out, '--paper', paper], { stdio: ['ignore', 'ignore', 'inherit'] });
  return out;
}
// The printed file against the desktop's for the same set: as many pages,
// each alike. Resolves to the pages' distances.
function compare(what, printed, fragment, prefix) {
  const desk = desktopPdf(fragment, path.join(work, `${prefix}-desk.pdf`));
  const got = render(printed, path.join(work, `${prefix}-printed`));
  const want = render(desk, path.join(work, `${prefix}-desk`));
  check(got.length === want.length, `${what}: the printed file has the set's ${want.length} page(s)`, got.length);
  const apart = want.map((w, i) => (got[i] ? coarselyApart(got[i], w) : Infinity));
  check(apart.every((a) => a <= COARSE_LIMIT), `${what}: every printed page looks like the desktop's`, `${apart.join(' ')} coarse pixels apart`);
  return { desk, got, apart };
}

// The set printed from the preview after the first press: sheets and key
// on A4, as both browsers print onto A4 unless the teacher chooses another
// paper in the dialog; the sheets on B5 where the engine keeps the PDF's
// own paper (chromium's Save as PDF).
const KEYED = 'category=3/2&seed=11&draw=2&sheets=2&key=1&guides=0&codeline=1';
const RUNS = [
  { engine: 'chromium', opened: 'http', then: 'category=5/4&seed=3&draw=2&sheets=1&rows=3&columns=2&answers=1&guides=0&paper=B5' },
  { engine: 'chromium', opened: 'file', then: KEYED },
  { engine: 'firefox', opened: 'file', then: KEYED },
];
let started = 0;
for (const { engine, opened, then } of RUNS) {
  const name = `${engine}-${opened}`;
  const out = path.join(work, name);
  fs.mkdirSync(out);
  let browser;
  try {
    browser = await launch(engine, out);
  } catch (e) {
    console.log(`${name}: ${engine} cannot start (${e.message.split('\n')[0]})`);
    continue;
  }
  ++started;
  const viewers = new Set();
  const page = await browser.newPage();
  await page.goto(addresses[opened]);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });

  // ---- the first press prints the set's pictures ----
  await page.click('button[data-category="3/2"]');
  const first = await nextPrint(engine, browser, out, `${name}-first.pdf`, viewers);
  const fragment = await page.evaluate(() => location.hash.slice(1));
  check(first.file !== null, `${name}: the first press printed`, `nothing after ${first.seconds} s`);
  if (first.file) {
    const { desk, apart } = compare(`${name}, the first press`, first.file, fragment, `${name}-first`);
    const [got, want] = [images(first.file), images(desk)];
    check(got >= want && want > 0, `${name}: the first printed sheet has its ${want} pictures`, `${got} images`);
    console.log(`${name}: the first press printed ${first.seconds} s after it${first.fromViewer ? ' (from the viewer)' : ''}; ` +
      `${got} image uses; ${apart.join(' ')} coarse pixels from the desktop's page`);
  }

  // ---- a set typed into the address, printed from the preview ----
  // (The viewer's tab shut, the page's in front again: a tab behind
  // another draws nothing, and a click waits for it to.)
  for (const viewer of viewers) await (await viewer.page())?.close();
  await page.bringToFront();
  await page.evaluate((f) => { location.hash = f; }, then);
  await page.waitForFunction((f) => !document.getElementById('preview').hidden && location.hash.includes(f) &&
    !document.getElementById('preview-print').disabled, { timeout: 30000 }, then.slice(0, then.indexOf('&sheets')));
  await page.click('#preview-print');
  const second = await nextPrint(engine, browser, out, `${name}-preview.pdf`, viewers);
  const thenFragment = await page.evaluate(() => location.hash.slice(1));
  await browser.close();
  check(second.file !== null, `${name}: 印刷 in the preview printed`, `nothing after ${second.seconds} s`);
  if (!second.file) continue;
  const { got, apart } = compare(`${name}, 印刷 of #${then}`, second.file, thenFragment, `${name}-preview`);
  // The control: another seed's first page is told apart by the same comparison.
  const other = thenFragment.replace(/seed=\d+/, 'seed=999');
  const [otherPage] = render(desktopPdf(other, path.join(work, `${name}-other.pdf`)), path.join(work, `${name}-other`));
  const control = coarselyApart(got[0], otherPage);
  check(control > COARSE_LIMIT, `${name}: another seed's page is told apart from the printed one`, `${control} coarse pixels`);
  console.log(`${name}: 印刷 of #${then}: ${got.length} pages, ${apart.join(' ')} coarse pixels from the desktop's; ` +
    `another seed's page ${control}`);
}
server.close();
if (started === 0) {
  console.log('SKIPPED: no browser can start');
  process.exit(77);
}
console.log(`${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
