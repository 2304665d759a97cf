// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first press prints the set's pictures: chromium with a window (under
// Xvfb), printing without a dialog (--kiosk-printing) to a PDF file, opens
// the page, and a press of Ⅲ÷Ⅱ with one sheet prints it at once. What
// reaches the file must look like the desktop's `--pdf` of the same set,
// pictures and all (the page once printed its own HTML, whose pictures had
// not loaded at the first press: a sheet without a digit). Twice: served
// over http, where the page prints its PDF from a hidden frame, and opened
// from a file, where chromium keeps such a frame apart from the page and
// the PDF opens in the viewer, whose print button is pressed.
// Usage: node print_test.mjs HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when chromium cannot start.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [html, hissan, work] = process.argv.slice(2);
const supportDir = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'support');
const DPI = 100;
const COARSE_LIMIT = 20;  // as the printers' pages are compared (queue_output.bash)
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

// A browser whose print goes straight to "Save as PDF" in `out`.
async function launch(out) {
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

const shell = (script, ...args) => execFileSync('bash', ['-c', script, 'bash', ...args], { stdio: ['ignore', 'pipe', 'pipe'] }).toString();
const coarselyApart = (a, b) => Number(shell(`scratch="$3"; source "${supportDir}/queue_output.bash"; coarsely_apart "$1" "$2"`, a, b, work));
const render = (pdf, prefix) => {
  execFileSync('pdftoppm', ['-r', String(DPI), '-gray', '-png', pdf, prefix]);
  return fs.readdirSync(path.dirname(prefix)).filter((f) => f.startsWith(path.basename(prefix) + '-')).sort()
    .map((f) => path.join(path.dirname(prefix), f));
};

for (const [name, url] of [['http', `http://127.0.0.1:${server.address().port}/hissan.html`], ['file', 'file://' + path.resolve(html)]]) {
  const out = path.join(work, name);
  fs.mkdirSync(out);
  let browser;
  try {
    browser = await launch(out);
  } catch (e) {
    console.log(`SKIPPED: chromium cannot start (${e.message.split('\n')[0]})`);
    process.exit(77);
  }
  const page = (await browser.pages())[0];
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
  const pressedAt = Date.now();
  await page.click('button[data-category="3/2"]');
  let printed = [];
  let viewerPrinted = false;
  while (printed.length === 0 && Date.now() - pressedAt < 60000) {
    await sleep(250);
    printed = fs.readdirSync(out).filter((f) => f.endsWith('.pdf'));
    const viewer = browser.targets().find((t) => t.type() === 'page' && t.url().startsWith('blob:'));
    if (!viewerPrinted && viewer) {
      // The viewer's print button (and Ctrl+P in it) prints its PDF.
      viewerPrinted = true;
      const tab = await viewer.page();
      await tab.waitForFunction(() => document.readyState === 'complete');
      await tab.evaluate(() => window.print());
    }
  }
  const seconds = ((Date.now() - pressedAt) / 1000).toFixed(1);
  const fragment = await page.evaluate(() => location.hash.slice(1));
  await sleep(500);  // the file written whole
  await browser.close();
  check(printed.length === 1, `${name}: the first press printed`, `${printed.join(' ')} after ${seconds} s`);
  if (printed.length !== 1) continue;
  const file = path.join(out, printed[0]);
  const images = execFileSync('pdfimages', ['-list', file]).toString().trim().split('\n').length - 2;
  const v = Object.fromEntries(new URLSearchParams(fragment));
  const desk = path.join(work, `${name}-desk.pdf`);
  execFileSync(hissan, ['print', v.category, '--seed', v.seed, '--sheets', v.sheets, '--rows', v.rows, '--columns', v.columns,
    '--pdf', desk, '--paper', v.paper], { stdio: ['ignore', 'ignore', 'inherit'] });
  const deskImages = execFileSync('pdfimages', ['-list', desk]).toString().trim().split('\n').length - 2;
  check(images >= deskImages && deskImages > 0, `${name}: the printed sheet has its ${deskImages} pictures`, `${images} images`);
  const got = render(file, path.join(work, `${name}-printed`));
  const want = render(desk, path.join(work, `${name}-desk`));
  check(got.length === want.length, `${name}: the printed file has the set's ${want.length} page(s)`, got.length);
  const apart = want.map((w, i) => (got[i] ? coarselyApart(got[i], w) : Infinity));
  check(apart.every((a) => a <= COARSE_LIMIT), `${name}: the printed page looks like the desktop's`, `${apart.join(' ')} coarse pixels apart`);
  console.log(`${name}: printed ${seconds} s after the press${viewerPrinted ? ' (from the viewer)' : ''}; ` +
    `${images} image uses; ${apart.join(' ')} coarse pixels from the desktop's page`);
}
server.close();
console.log(`${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
