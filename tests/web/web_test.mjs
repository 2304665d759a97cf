// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in the system's chromium, headless: the page loads
// from file:// with every other request refused, draws the desktop's exact
// drawing calls for seeded addresses and run codes (made a step at a time),
// keeps its boxes and presets in step, shows a long run's progress and
// stops it at 中止, opens its menu on a right click and a long press, makes
// the desktop's very PDF, prints it (never the page) and saves it, previews
// every page at an iPad's size, and answers a bad address or code in
// Japanese.
// Usage: node web_test.mjs HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when chromium cannot start.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [html, hissan, work] = process.argv.slice(2);
const pageUrl = 'file://' + path.resolve(html);
const PAGES = { A4: '4758x6817', B5: '4100x5875', B4: '5875x8400', A3: '6817x9725', Letter: '4900x6400' };
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL: ${what}${detail ? ': ' + detail : ''}`);
};

// ---- chromium, with nothing but the file itself to load ----
let browser;
try {
  browser = await puppeteer.launch({
    executablePath: process.env.HISSAN_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
} catch (e) {
  console.log(`SKIPPED: chromium cannot start (${e.message.split('\n')[0]})`);
  process.exit(77);
}
const refused = [];
const consoleErrors = [];
// Traced, the page writes the trace of every run it shows as it makes it,
// step by step, and hissan.trace() is that record.
async function open(fragment = '', { touch = false, traced = true } = {}) {
  const page = await browser.newPage();
  if (touch) await page.emulate({ viewport: { width: 800, height: 700, hasTouch: true, isMobile: true }, userAgent: await browser.userAgent() });
  await page.setRequestInterception(true);
  page.on('request', (r) => {
    // The file, its own data, and the browser's PDF viewer showing its PDF.
    if (/^(file|data|blob|chrome|chrome-extension):/.test(r.url())) r.continue();
    else { refused.push(r.url()); r.abort(); }
  });
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', (e) => consoleErrors.push(String(e)));
  // The page itself is never printed: its window's print() only counts.
  await page.evaluateOnNewDocument((t) => {
    window.htmlPrints = 0;
    window.print = () => { window.htmlPrints++; };
    window.hissanTraceRuns = t;
  }, traced);
  await page.goto(pageUrl + (fragment ? '#' + fragment : ''));
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1', { timeout: 30000 });
  return page;
}

// The command line's print for a fragment's settings.
function desktopArgs(fragment) {
  const v = Object.fromEntries(new URLSearchParams(fragment));
  // --seed draws as every new run does; an older draw is reached by a code.
  if (v.draw !== '2') throw new Error(`#${fragment}: the command line's --seed draws as draw=2`);
  const args = ['print', v.category, '--seed', v.seed];
  for (const key of ['sheets', 'rows', 'columns']) if (v[key]) args.push('--' + key, v[key]);
  for (const key of ['name', 'guides', 'illustration', 'answers', 'key', 'guesses']) {
    if (v[key] !== undefined) args.push((v[key] === '1' ? '--' : '--no-') + key);
  }
  if (v.codeline === '1') args.push('--code');
  return { args, paper: v.paper || 'A4' };
}
function traceOf(args, paper) {
  const out = path.join(work, 'desktop.trace');
  execFileSync(hissan, [...args, '--trace', out, '--page', PAGES[paper]], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(out, 'utf8');
}
function desktopTrace(fragment) {
  const { args, paper } = desktopArgs(fragment);
  return traceOf(args, paper);
}
// The command line's --pdf for a fragment's settings: the file's bytes.
function desktopPdf(fragment, out = path.join(work, 'desktop.pdf')) {
  const { args, paper } = desktopArgs(fragment);
  execFileSync(hissan, [...args, '--pdf', out, '--paper', paper], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(out);
}

// ---- seeded addresses, made a step at a time, draw the desktop's drawing calls ----
// (draw=2: drawn without repeats, as the desktop draws a seed today)
const TRACE_CASES = [
  'category=3/2&seed=7&draw=2&sheets=2&rows=4&columns=5',
  'category=mix&seed=18446744073709551557&draw=2&sheets=1&rows=3&columns=2&name=0&guides=0&illustration=0&answers=1&paper=B5',
  'category=2-any&seed=42&draw=2&sheets=2&rows=10&columns=5&answers=1&key=1&paper=Letter',
  'category=3/2-2q-k1&seed=5&draw=2&sheets=1&rows=6&columns=4&key=1&paper=A3',
  'category=6/4&seed=9007199254740993&draw=2&sheets=1&rows=12&columns=15&key=1&guesses=1&paper=B4',
];
for (const fragment of TRACE_CASES) {
  const page = await open(fragment);
  const trace = await page.evaluate(() => window.hissan.trace());
  const expected = desktopTrace(fragment);
  check(trace.length > 0 && trace === expected, `trace of #${fragment}`,
    `${trace.split('\n').length} lines vs the desktop's ${expected.split('\n').length}`);
  const seed = new URLSearchParams(fragment).get('seed');
  check(new URLSearchParams(await page.evaluate(() => location.hash.slice(1))).get('seed') === seed,
    `the address keeps seed ${seed}`);
  check(await page.evaluate(() => window.hissan.printed) === 0, `#${fragment} shows the set without printing`);
  await page.close();
}

// ---- boxes and presets in step, as in the window ----
{
  const page = await open();
  const preset = () => page.evaluate(() => document.querySelector('input[name=preset]:checked').value);
  const box = (key) => page.evaluate((k) => document.querySelector(`input.box[data-key=${k}]`).value, key);
  const type = async (key, text) => {
    const sel = `input.box[data-key=${key}]`;
    await page.click(sel, { clickCount: 3 });
    await page.type(sel, text);
  };
  check(await preset() === '4' && await box('rows') === '4' && await box('columns') === '5', 'a fresh page shows ２０題, 4 × 5');
  await type('rows', '3');
  await type('columns', '2');
  check(await preset() === '0', 'typing 3 × 2 selects ６題', await preset());
  await type('columns', '3');
  check(await preset() === '13', 'a grid that is no preset selects その他', await preset());
  await page.click('input[name=preset][value="9"]');
  check(await box('rows') === '10' && await box('columns') === '5', '５０題 sets 10 × 5');
  await type('rows', '99');
  await page.click('input.box[data-key=sheets]');  // the rows box loses the focus
  check(await box('rows') === '12', 'rows 99 becomes 12 when the box is left', await box('rows'));
  await type('sheets', '0');
  await page.click('input.box[data-key=rows]');
  check(await box('sheets') === '1', 'sheets 0 becomes 1 when the box is left', await box('sheets'));

  // A press makes the set of the boxes and opens the print dialog; with
  // 用紙に番号を印刷する ticked, its code at the foot of every page.
  await type('rows', '3');
  await type('columns', '2');
  await type('sheets', '3');
  await page.click('#open-settings');
  await page.click('#codeline');
  await page.click('#settings-close');
  await page.click('button[data-category="2-any"]');
  await page.waitForFunction(() => window.hissan.printed === 1, { timeout: 30000 });
  const fragment = await page.evaluate(() => location.hash.slice(1));
  check(await page.evaluate(() => window.htmlPrints) === 0, 'a press never prints the page itself');
  const pressed = Buffer.from(await page.evaluate(async () => Array.from(await window.hissan.pdf())));
  check(pressed.equals(desktopPdf(fragment)) && /Pages:\s+3\n/.test(execFileSync('pdfinfo', ['-'], { input: pressed }).toString()),
    'a press of 3 sheets prints the desktop\'s 3-page PDF of its set', fragment);
  check(/category=2-any&seed=\d+&draw=2&sheets=3&rows=3&columns=2.*&codeline=1$/.test(fragment), 'a press writes its set into the address', fragment);
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace === desktopTrace(fragment), 'the pressed set is the desktop\'s for its address');
  const code = await page.$eval('#code', (c) => (c.closest('[hidden]') ? '' : c.value));
  check(/^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{2}$/.test(code) && trace.includes(code),
    'a press shows the code its pages carry', code);
  check(code !== '' && trace === traceOf(['print', '--again', code], 'A4'), 'the shown code prints the pressed set again', code);
  await page.close();
}

// ---- a long run: its progress while the page stays free; 中止 drops it ----
{
  const page = await open('', { traced: false });
  const progress = () => page.evaluate(() => ({
    shown: !document.getElementById('progress').hidden,
    text: document.getElementById('progress-text').textContent,
    value: document.getElementById('progress-bar').value,
    max: document.getElementById('progress-bar').max,
  }));
  // 1000 dense sheets, so that the run lasts while the page is looked at.
  await page.evaluate(() => {
    for (const [key, value] of [['sheets', '1000'], ['rows', '10'], ['columns', '8']]) {
      document.querySelector(`input.box[data-key=${key}]`).value = value;
    }
  });
  await page.click('button[data-category="2-any"]');
  await page.waitForSelector('#progress:not([hidden])', { timeout: 30000 });
  // Each look is answered between steps: the run goes on and the page is free.
  const seen = [];
  for (let i = 0; i < 3; ++i) {
    seen.push(await progress());
    await new Promise((r) => setTimeout(r, 300));
  }
  check(seen.every((p) => p.shown && p.max === 1000 && p.text === `${p.value} / 1000 枚`) &&
    seen[0].value < seen[1].value && seen[1].value < seen[2].value && seen[2].value < 1000,
  'a 1000-sheet run shows its sheets counted while the page answers', JSON.stringify(seen));
  await page.click('#stop');
  const stopped = await page.evaluate(() => ({
    printed: window.hissan.printed, pages: window.hissan.pageCount(), progress: !document.getElementById('progress').hidden,
    message: document.getElementById('message').textContent }));
  await new Promise((r) => setTimeout(r, 300));
  const later = await page.evaluate(() => window.hissan.pageCount());
  check(stopped.printed === 0 && stopped.pages === 0 && later === 0 && !stopped.progress && stopped.message.includes('中止'),
    '中止 stops the run, drops its pages and prints nothing', JSON.stringify({ ...stopped, later }));
  // The next press makes its set whole.
  await page.evaluate(() => { document.querySelector('input.box[data-key=sheets]').value = '2'; });
  await page.click('button[data-category="3/2"]');
  await page.waitForFunction(() => window.hissan.printed === 1, { timeout: 30000 });
  const pdfPages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', ['-'], {
    input: Buffer.from(await page.evaluate(async () => Array.from(await window.hissan.pdf()))) }).toString())[1]);
  check(pdfPages === 2, 'a press after 中止 prints its 2 sheets', pdfPages);
  await page.close();
}

// ---- the menu: right click and long press ----
{
  const page = await open();
  await page.click('button[data-category="3/2"]', { button: 'right' });
  const items = await page.$$eval('#menu button', (b) => b.map((x) => x.textContent));
  check(items[0] === 'プレビュー' && items[1] === 'PDFで保存' && items.includes('3けた÷2けた、商が1けた、9からたてる') &&
    items.length === 10, 'the right-click menu of Ⅲ÷Ⅱ offers プレビュー, PDFで保存 and its 8 drills', items.join('|'));
  await page.click('#menu button');  // プレビュー
  await page.waitForFunction(() => window.hissan.pageCount() === 1 && !document.getElementById('preview').hidden);
  check(await page.evaluate(() => window.hissan.printed) === 0, 'プレビュー shows the pages without printing');
  await page.close();

  const touch = await open('', { touch: true });
  const at = await touch.$eval('button[data-category="2/2"]', (b) => { const r = b.getBoundingClientRect(); return { x: r.x + 20, y: r.y + 20 }; });
  const cdp = await touch.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
  await new Promise((r) => setTimeout(r, 900));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const touchItems = await touch.$$eval('#menu:not([hidden]) button', (b) => b.map((x) => x.textContent));
  check(touchItems[0] === 'プレビュー' && touchItems.length === 5, 'a long press on Ⅱ÷Ⅱ opens its menu', touchItems.join('|'));
  check(await touch.evaluate(() => window.hissan.printed) === 0, 'a long press does not print');
  await touch.close();
}

// ---- a code: its run as `hissan print --again CODE` draws it, or a Japanese message ----
for (const code of ['2222-36RN-3V6N-KA', '2222-8V9F-QP6F-WV']) {
  const page = await open('code=' + code);
  const paper = new URLSearchParams(await page.evaluate(() => location.hash.slice(1))).get('paper');
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace.length > 0 && trace === traceOf(['print', '--again', code], paper), `#code=${code} draws the run of --again`,
    `${trace.split('\n').length} lines`);
  check(await page.$eval('#code', (c) => c.value) === code && await page.evaluate(() => window.hissan.printed) === 0,
    `#code=${code} shows the set and its code without printing`);
  // The code line's runs of spaces are drawn, not closed up as SVG would.
  const lines = await page.$$eval('#pages text', (texts) => texts.filter((t) => t.textContent.includes('  '))
    .map((t) => [t.textContent, t.getNumberOfChars()]));
  check(lines.length > 0 && lines.every(([text, drawn]) => drawn === text.length), `#code=${code}'s code lines keep their spaces`,
    JSON.stringify(lines.slice(0, 2)));
  await page.close();
}
// An address bookmarked before sets were drawn without repeats names no draw:
// it draws the set of the code of the first format it printed.
{
  const page = await open('category=3-3q-end00&seed=7&sheets=7&rows=3&columns=2&name=0&answers=1&paper=B5&codeline=1');
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace.length > 0 && trace === traceOf(['print', '--again', '2222-36RN-3V6N-KA'], 'B5'),
    'an address without its draw draws the set of its first-format code');
  const out = path.join(work, 'again.pdf');
  execFileSync(hissan, ['print', '--again', '2222-36RN-3V6N-KA', '--pdf', out], { stdio: ['ignore', 'ignore', 'inherit'] });
  const pdf = Buffer.from(await page.evaluate(async () => Array.from(await window.hissan.pdf())));
  check(pdf.length > 0 && pdf.equals(fs.readFileSync(out)), 'its PDF is the desktop\'s of that code, byte for byte');
  await page.close();
}
{
  const page = await open('code=2222-36RN-3V6N-KB');  // the check symbol mistyped
  const message = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
  check(message.includes('番号「2222-36RN-3V6N-KB」は読めません'), 'a mistyped code is told in Japanese', message);
  check(await page.evaluate(() => window.hissan.pageCount()) === 0 && await page.$eval('input.box[data-key=sheets]', (b) => b.value) === '1',
    'a mistyped code makes nothing and keeps the defaults');
  // Typed into the settings, a good code shows its set; a bad one changes nothing.
  await page.click('#open-settings');
  await page.type('#code-input', '2222 36rn 3v6n ka');
  await page.click('#code-form button');
  await page.waitForFunction(() => window.hissan.pageCount() === 7, { timeout: 30000 });
  check(await page.evaluate(() => !document.getElementById('preview').hidden && window.hissan.printed === 0),
    'a typed code shows its 7 sheets in the preview');
  // So does a code typed into the address bar while the page is open.
  await page.evaluate(() => { location.hash = 'code=2222-8V9F-QP6F-WV&key=0'; });
  await page.waitForFunction(() => window.hissan.pageCount() === 10, { timeout: 30000 });
  check(new URLSearchParams(await page.evaluate(() => location.hash.slice(1))).get('seed') === '42',
    'a code typed into the address shows its set');
  await page.close();
}

// ---- a bad address: a Japanese message, defaults, nothing thrown ----
{
  const page = await open('category=nope&rows=99&seed=x&paper=A9');
  const message = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
  check(message.includes('問題の種類「nope」はありません') && message.includes('1〜12') && message.includes('seed'),
    'a bad address is told in Japanese', message);
  check(await page.$eval('input.box[data-key=rows]', (b) => b.value) === '4', 'rows 99 falls back to 4');
  check(await page.evaluate(() => window.hissan.pageCount()) === 0, 'no set is made without a category');
  await page.close();
}

// ---- the PDF the page prints and saves: the desktop's `--pdf` file, byte for byte ----
// Every paper, the key with and without guesses, the code line, one sheet
// and many. Besides the bytes: qpdf finds the file sound, every font is
// embedded, each picture is one object drawn at every use, and the pages
// render as the desktop's, by the comparison that tells a digit moved by
// one step (coarsely_apart, tests/support/queue_output.bash).
const PDF_CASES = [
  'category=3/2&seed=11&draw=2&sheets=3&key=1&codeline=1',
  'category=5/4&seed=3&draw=2&sheets=1&rows=3&columns=2&answers=1&paper=B5',
  'category=3/2-2q-k1&seed=5&draw=2&sheets=2&rows=6&columns=4&key=1&guesses=1&paper=B4',
  'category=mix&seed=8&draw=2&sheets=2&name=0&illustration=0&answers=1&paper=A3',
  'category=*/1&seed=9&draw=2&sheets=2&rows=10&columns=8&key=1&guides=0&paper=Letter',
];
const DPI = 100;
const COARSE_LIMIT = 20;  // pixels of a half-size page that may differ, as for the printers' pages
const supportDir = path.join(path.dirname(new URL(import.meta.url).pathname), '..', 'support');
const shell = (script, ...args) => execFileSync('bash', ['-c', script, 'bash', ...args], { stdio: ['ignore', 'pipe', 'pipe'] }).toString();
const coarselyApart = (a, b) => Number(shell(`scratch="$3"; source "${supportDir}/queue_output.bash"; coarsely_apart "$1" "$2"`, a, b, work));
const render = (pdf, prefix) => {
  for (const f of fs.readdirSync(work)) if (f.startsWith(path.basename(prefix) + '-')) fs.rmSync(path.join(work, f));
  execFileSync('pdftoppm', ['-r', String(DPI), '-gray', '-png', pdf, prefix]);
  return fs.readdirSync(work).filter((f) => f.startsWith(path.basename(prefix) + '-')).sort().map((f) => path.join(work, f));
};
// The pictures drawn as images (digits, signs, the name box), by slot.
const RASTER = (slot) => (slot >= 11 && slot <= 20) || (slot >= 31 && slot <= 35) || (slot >= 41 && slot <= 43);
const tracePictures = (trace) => trace.split('\n').filter((l) => l.includes('"op":"picture"')).map((l) => JSON.parse(l));
// movedDigit(TRACE, PAGES): the rendered page of the key's first answer
// (its file, and its number from 1) with the answer's last digit moved one
// digit step to the right, where nothing is drawn.
function movedDigit(trace, pages) {
  let page = 0;
  let inKey = false;
  const pictures = [];
  for (const line of trace.split('\n').filter(Boolean).map((l) => JSON.parse(l))) {
    if (line.op === 'begin' || line.op === 'newPage') ++page;
    if (line.op === 'begin') inKey = line.title.includes('解答');
    if (inKey && line.op === 'picture') pictures.push({ ...line, page });
  }
  const row = pictures.filter((p) => p.page === pictures[0].page && p.top === pictures[0].top);
  const [before, d] = row.slice(-2);
  const at = (v) => Math.round((v + 100) * DPI / 600);  // the printable area starts 1/6 inch in
  const x = at(d.left), y = at(d.top), w = at(d.right) - x + 1, h = at(d.bottom) - y + 1;
  const step = Math.round((d.left - before.left) * DPI / 600);
  const out = path.join(work, 'moved.png');
  execFileSync('convert', [pages[d.page - 1], '(', '+clone', '-crop', `${w}x${h}+${x}+${y}`, '+repage', ')',
    '-geometry', `+${x + step}+${y}`, '-composite', '-fill', 'white', '-draw', `rectangle ${x},${y} ${x + step - 1},${y + h - 1}`, out]);
  return { file: out, page: d.page };
}
for (const [n, fragment] of PDF_CASES.entries()) {
  const page = await open(fragment);
  const webPdf = path.join(work, `web${n}.pdf`);
  fs.writeFileSync(webPdf, Buffer.from(await page.evaluate(async () => Array.from(await window.hissan.pdf()))));
  const trace = await page.evaluate(() => window.hissan.trace());
  await page.close();
  const desk = desktopPdf(fragment, path.join(work, `desk${n}.pdf`));
  const web = fs.readFileSync(webPdf);
  check(web.length > 0 && web.equals(desk), `#${fragment}: the page's PDF is the desktop's, byte for byte`,
    `${web.length} bytes vs ${desk.length}`);
  let qpdf = '';
  try { qpdf = execFileSync('qpdf', ['--check', webPdf], { stdio: ['ignore', 'pipe', 'pipe'] }).toString(); } catch (e) { qpdf = 'failed ' + e.stdout; }
  check(/No syntax or stream encoding errors/.test(qpdf) && !/WARNING|failed/.test(qpdf), `#${fragment}: qpdf --check`, qpdf.slice(-200));
  // pdffonts: name, type, encoding, then emb sub uni, object, generation.
  const fonts = execFileSync('pdffonts', [webPdf]).toString().trim().split('\n').slice(2);
  check(fonts.length > 0 && fonts.every((f) => /\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$/.test(f)),
    `#${fragment}: every font is embedded`, fonts.join(' | '));
  // pdfimages lists every use of an image: the uses are the trace's
  // pictures, the objects as many as the distinct pictures.
  const uses = execFileSync('pdfimages', ['-list', webPdf]).toString().trim().split('\n').slice(2).map((l) => l.trim().split(/\s+/));
  const raster = tracePictures(trace).filter((p) => RASTER(Number(p.picture.replace('Image', ''))));
  const objects = new Set(uses.map((u) => u[10]));  // page num type ... interp object ID ...
  const pictures = new Set(raster.map((p) => p.picture));
  check(uses.length === raster.length && objects.size === pictures.size && objects.size > 0,
    `#${fragment}: each picture is one object, drawn at every use`,
    `${uses.length} uses of ${objects.size} objects; the trace: ${raster.length} of ${pictures.size}`);
  const webPages = render(webPdf, path.join(work, 'webp'));
  const deskPages = render(path.join(work, `desk${n}.pdf`), path.join(work, 'deskp'));
  check(webPages.length === deskPages.length && webPages.length > 0, `#${fragment}: the desktop's ${deskPages.length} pages`, webPages.length);
  const apart = webPages.map((p, i) => coarselyApart(p, deskPages[i]));
  check(apart.every((a) => a <= COARSE_LIMIT), `#${fragment}: every page renders as the desktop's`, apart.join(' '));
  if (n === 0) {  // it has a key
    // The control: the same comparison tells a digit moved by one step.
    const moved = movedDigit(trace, deskPages);
    const a = coarselyApart(moved.file, webPages[moved.page - 1]);
    check(a > COARSE_LIMIT, `a key page with a digit moved one step is told apart (${a} pixels)`);
    console.log(`#${fragment}: pages ${apart.join(' ')} coarse pixels apart; a moved digit ${a}`);
  }
}

// ---- PDFで保存: the same file, named after the category and the set's code ----
{
  const page = await open('category=*/1&seed=9&sheets=2&key=1&codeline=1');
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads, { recursive: true });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#preview-save');
  const code = await page.$eval('#code', (c) => c.value);
  const name = `hissan_＊÷1_${code}.pdf`;
  for (let i = 0; i < 100 && !fs.existsSync(path.join(downloads, name)); ++i) await new Promise((r) => setTimeout(r, 100));
  const saved = fs.existsSync(path.join(downloads, name)) ? fs.readFileSync(path.join(downloads, name)) : Buffer.alloc(0);
  check(saved.length > 0 && saved.equals(Buffer.from(await page.evaluate(async () => Array.from(await window.hissan.pdf())))),
    `PDFで保存 saves the set's PDF as ${name}`, fs.readdirSync(downloads).join(' '));
  // 印刷 in the preview hands the same PDF to the browser, never the page.
  const before = new Set(await browser.pages());
  await page.click('#preview-print');
  await page.waitForFunction(() => window.hissan.printed === 1);
  check(await page.evaluate(() => window.htmlPrints) === 0, '印刷 in the preview never prints the page itself');
  // From a file, chromium keeps the PDF's frame apart from the page: the PDF opens in its viewer.
  const fresh = async () => (await browser.pages()).filter((p) => !before.has(p));
  for (let i = 0; i < 100 && (await fresh()).length === 0; ++i) await new Promise((r) => setTimeout(r, 100));
  const opened = await fresh();
  check(opened.length === 1 && opened[0].url().startsWith('blob:'), '印刷 of a page opened from a file opens the PDF in the viewer',
    opened.map((p) => p.url()).join(' '));
  for (const p of opened) await p.close();
  await page.close();
}

// ---- the preview at an iPad's size: every page, only those near the view in the document ----
for (const [width, height] of [[1180, 820], [820, 1180]]) {
  const page = await open('category=3/2&seed=4&sheets=30&answers=1', { traced: false });
  await page.setViewport({ width, height });
  const seen = await page.evaluate(async () => {
    const box = document.getElementById('preview');
    const inDocument = () => document.querySelectorAll('#pages svg.page').length;
    const first = inDocument();
    box.scrollTop = box.scrollHeight;
    await new Promise((r) => setTimeout(r, 300));
    const slots = [...document.querySelectorAll('#pages .sheet')];
    const last = slots[slots.length - 1];
    const bar = [...document.querySelectorAll('#preview-bar button')].map((b) => b.getBoundingClientRect());
    return {
      count: window.hissan.pageCount(), slots: slots.length, first, atEnd: inDocument(), lastShown: last.querySelector('svg') !== null,
      firstShown: slots[0].querySelector('svg') !== null, width: last.getBoundingClientRect().width,
      barInView: bar.every((r) => r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight),
    };
  });
  check(seen.count === 30 && seen.slots === 30 && seen.first > 0 && seen.first < 30 && seen.atEnd < 30 && seen.lastShown &&
    !seen.firstShown && seen.width <= width && seen.barInView,
  `at ${width}×${height} the preview holds all 30 pages, only those in view drawn`, JSON.stringify(seen));
  await page.close();
}

check(refused.length === 0, 'the page asks for nothing but the file', refused.map((u) => u.slice(0, 100)).join(' '));
check(consoleErrors.length === 0, 'no errors in the console', consoleErrors.map((e) => e.slice(0, 160)).join(' | '));
await browser.close();
console.log(`${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
