// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition in one engine (engines.mjs: chromium, firefox or
// webkit), the same tests in each: the page loads from file:// with no
// error and no request, draws the desktop's exact drawing calls for seeded
// addresses and run codes (made a step at a time), keeps its boxes and
// presets in step, makes the desktop's very PDF and hands it to the browser
// to print (never the page) and to save, shows a long run's progress and
// stops it at 中止, opens its menu on a right click and a long press,
// answers a bad address or code in Japanese, shows four digits in its
// boxes, previews every page at an iPad's size, and at iPad sizes fills the
// screen without scrolling with every control a finger's size. What the
// browsers print of that PDF is print_test.mjs's.
// Usage: node web_test.mjs ENGINE HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when the engine cannot start. With HISSAN_WEB_SHOTS=FOLDER, also
// writes screenshots of the page and its preview at a desktop's and an
// iPad's sizes there.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { desktopArgs } from './desktop_args.mjs';
import { launch } from './engines.mjs';

const [engine, html, hissan, work] = process.argv.slice(2);
const PAGES = { A4: '4758x6817', B5: '4100x5875', B4: '5875x8400', A3: '6817x9725', Letter: '4900x6400' };
const TABLETS = [[1180, 820], [820, 1180]];
const TOUCH_PX = 44;
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL [${engine}]: ${what}${detail ? ': ' + detail : ''}`);
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page as shipped, and a copy that records, before any of the page's
// own scripts runs, what went wrong (console errors, exceptions, refused
// requests: WebKitWebDriver reports none of these), counts the page's own
// window.print() (never called: the page prints its PDF, not itself), keeps
// every blob: address the page makes with its blob (to read what it hands
// to the browser) and asks for the runs' traces (window.hissanTraceRuns;
// ?trace=0 leaves them off).
const PROBE = `<script>
window.hissanProbe = { errors: [], refused: [], blobs: new Map() };
window.hissanTraceRuns = !/[?&]trace=0/.test(location.search);
window.htmlPrints = 0;
window.print = () => { window.htmlPrints++; };
{ const create = URL.createObjectURL;
  URL.createObjectURL = (blob) => { const url = create(blob); hissanProbe.blobs.set(url, blob); return url; }; }
{ const error = console.error.bind(console);
  console.error = (...a) => { hissanProbe.errors.push(a.map(String).join(' ')); error(...a); }; }
addEventListener('error', (e) => hissanProbe.errors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => hissanProbe.errors.push('unhandled rejection: ' + e.reason));
document.addEventListener('securitypolicyviolation', (e) => hissanProbe.refused.push(e.blockedURI + ' (' + e.violatedDirective + ')'));
hissanProbe.framesLoaded = 0;
document.addEventListener('load', (e) => { if (e.target instanceof HTMLIFrameElement) hissanProbe.framesLoaded++; }, true);
</script>`;
const shipped = fs.readFileSync(html, 'utf8');
const probeFile = path.join(work, `probe-${engine}.html`);
fs.writeFileSync(probeFile, shipped.replace('<meta charset="utf-8">', '<meta charset="utf-8">' + PROBE));
const probeUrl = 'file://' + probeFile;
const downloads = path.join(work, `downloads-${engine}`);
fs.mkdirSync(downloads, { recursive: true });

let browser;
try {
  browser = await launch(engine, { downloads });
} catch (e) {
  console.log(`SKIPPED: ${engine} cannot start (${String(e.message).split('\n')[0]})`);
  process.exit(77);
}

const problems = [];
async function open(fragment = '', { traced = true, width = 800, height = 700, touch = false } = {}) {
  const page = await browser.open(probeUrl + (traced ? '' : '?trace=0') + (fragment ? '#' + fragment : ''), { width, height, touch });
  await page.waitFor(() => document.documentElement.dataset.ready === '1');
  return page;
}
// What the page did wrong, and anything it loaded: nothing but the file.
// The tabs its presses opened (a PDF in the viewer) are shut.
async function close(page) {
  problems.push(...await page.evaluate(() => [...window.hissanProbe.errors,
    ...window.hissanProbe.refused.map((r) => 'refused ' + r),
    ...performance.getEntriesByType('resource').map((e) => 'loaded ' + e.name)]), ...page.protocolErrors());
  await page.closeTabs();
  await page.close();
}

function traceOf(args, paper) {
  const out = path.join(work, `desktop-${engine}.trace`);
  execFileSync(hissan, [...args, '--trace', out, '--page', PAGES[paper]], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(out, 'utf8');
}
const desktopTrace = (fragment) => { const { args, paper } = desktopArgs(fragment); return traceOf(args, paper); };
// The command line's --pdf for a fragment's settings: the file's bytes.
function desktopPdf(fragment, out = path.join(work, `desktop-${engine}.pdf`)) {
  const { args, paper } = desktopArgs(fragment);
  execFileSync(hissan, [...args, '--pdf', out, '--paper', paper], { stdio: ['ignore', 'ignore', 'inherit'] });
  return fs.readFileSync(out);
}
const pdfPages = (pdf) => Number((/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', ['-'], { input: pdf }).toString()) || [])[1]);
const hash = (page) => page.evaluate(() => location.hash.slice(1));
const pageCount = (page) => page.evaluate(() => window.hissan.pageCount());
const printed = (page) => page.evaluate(() => window.hissan.printed);
// A blob's bytes, from the page (base64 crosses every driver quickly): the
// PDF of the set shown, window.hissan.pdf(), or what a blob: address the
// page made holds.
const bytesOf = async (page, url = null) => Buffer.from(await page.evaluate(async (u) => {
  const blob = u ? window.hissanProbe.blobs.get(u) : new Blob([await window.hissan.pdf() || new Uint8Array()]);
  const bytes = new Uint8Array(blob ? await blob.arrayBuffer() : 0);
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}, url), 'base64');
// What the page handed the browser to print, once it has (the N-th
// time): [['frame' or 'tab', its address]]. Where it prints from a hidden
// frame, it does so when the frame has loaded, and opens a tab instead
// where the frame is kept apart; the tabs are shut, so that the page is in
// front again.
async function handedOver(page, n = 1) {
  await page.waitFor((k) => window.hissan.printed === k &&
    (window.hissanProbe.framesLoaded >= k || document.querySelector('iframe.print') === null), n);
  const frames = await page.evaluate(() => [...document.querySelectorAll('iframe.print')].map((f) => f.src));
  const tabs = [];
  for (let i = 0; i < 100 && frames.length + tabs.length === 0; ++i) {
    await sleep(100);
    tabs.push(...await page.closeTabs());
  }
  return [...frames.map((url) => ['frame', url]), ...tabs.map((url) => ['tab', url])];
}
const centre = (page, selector) => page.evaluate((s) => {
  const r = document.querySelector(s).getBoundingClientRect();
  return [r.x + r.width / 2, r.y + r.height / 2];
}, selector);
// Another address typed into the bar of the open page: resolves when its set is shown.
const goTo = (page, fragment) => page.evaluate(async (f) => {
  const heard = new Promise((resolve) => addEventListener('hashchange', resolve, { once: true }));
  location.hash = f;
  await heard;
  await window.hissan.shown;
}, fragment);
const menuItems = (page) => page.evaluate(() => [...document.querySelectorAll('#menu:not([hidden]) button')]
  .map((b) => ({ text: b.textContent, height: b.getBoundingClientRect().height })));

// ---- the page as shipped: ready, with nothing wrong and nothing loaded ----
{
  const page = await browser.open('file://' + path.resolve(html));
  await page.waitFor(() => document.documentElement.dataset.ready === '1');
  const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
  const reported = page.protocolErrors();
  check(loaded.length === 0 && reported.length === 0, 'the shipped page loads nothing and reports no error',
    [...loaded, ...reported].join(' | ').slice(0, 300));
  await page.close();
}

// ---- seeded addresses, made a step at a time, draw the desktop's drawing calls ----
// The first opens the page, the others are typed into its address bar.
// (draw=2: drawn without repeats, as the desktop draws a seed today)
const TRACE_CASES = [
  'category=3/2&seed=7&draw=2&sheets=2&rows=4&columns=5',
  'category=mix&seed=18446744073709551557&draw=2&sheets=1&rows=3&columns=2&name=0&guides=0&illustration=0&answers=1&paper=B5',
  'category=2-any&seed=42&draw=2&sheets=2&rows=10&columns=5&answers=1&key=1&paper=Letter',
  'category=3/2-2q-k1&seed=5&draw=2&sheets=1&rows=6&columns=4&key=1&paper=A3',
  'category=6/4&seed=9007199254740993&draw=2&sheets=1&rows=12&columns=15&key=1&guesses=1&paper=B4',
];
{
  const page = await open(TRACE_CASES[0]);
  for (const fragment of TRACE_CASES) {
    if (fragment !== TRACE_CASES[0]) await goTo(page, fragment);
    const trace = await page.evaluate(() => window.hissan.trace());
    const expected = desktopTrace(fragment);
    check(trace.length > 0 && trace === expected, `trace of #${fragment}`,
      `${trace.split('\n').length} lines vs the desktop's ${expected.split('\n').length}`);
    const seed = new URLSearchParams(fragment).get('seed');
    check(new URLSearchParams(await hash(page)).get('seed') === seed, `the address keeps seed ${seed}`);
    check(await printed(page) === 0, `#${fragment} shows the set without printing`);
  }

  // ---- a code: its run as `hissan print --again CODE` draws it ----
  for (const code of ['2222-36RN-3V6N-KA', '2222-8V9F-QP6F-WV']) {
    await goTo(page, 'code=' + code);
    const paper = new URLSearchParams(await hash(page)).get('paper');
    const trace = await page.evaluate(() => window.hissan.trace());
    check(trace.length > 0 && trace === traceOf(['print', '--again', code], paper), `#code=${code} draws the run of --again`,
      `${trace.split('\n').length} lines`);
    check(await page.evaluate(() => document.getElementById('code').value) === code && await printed(page) === 0,
      `#code=${code} shows the set and its code without printing`);
    // The code line's runs of spaces are drawn, not closed up as SVG would
    // (in the pages near the view, which the preview draws a moment later).
    await page.waitFor(() => document.querySelector('#pages svg.page text') !== null);
    const lines = await page.evaluate(() => [...document.querySelectorAll('#pages text')]
      .filter((t) => t.textContent.includes('  ')).map((t) => [t.textContent, t.getNumberOfChars()]));
    check(lines.length > 0 && lines.every(([text, drawn]) => drawn === text.length), `#code=${code}'s code lines keep their spaces`,
      JSON.stringify(lines.slice(0, 2)));
  }
  await close(page);
}

// ---- boxes and presets in step, as in the window; a press prints the set's PDF ----
{
  const page = await open();
  const preset = () => page.evaluate(() => document.querySelector('input[name=preset]:checked').value);
  const box = (key) => page.evaluate((k) => document.querySelector(`input.box[data-key=${k}]`).value, key);
  const type = (key, text) => page.type(`input.box[data-key=${key}]`, text);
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

  // Four digits show whole: no spin buttons, nothing scrolled out of sight.
  await type('sheets', '1000');
  const fits = await page.evaluate(() => {
    const input = document.querySelector('input.box[data-key=sheets]');
    const style = getComputedStyle(input);
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${style.fontSize} ${style.fontFamily}`;
    const room = input.offsetWidth - ['borderLeftWidth', 'paddingLeft', 'paddingRight', 'borderRightWidth']
      .reduce((sum, side) => sum + parseFloat(style[side]), 0);
    return { value: input.value, text: context.measureText(input.value).width, room, scroll: input.scrollWidth, client: input.clientWidth };
  });
  check(fits.value === '1000' && fits.text <= fits.room && fits.scroll <= fits.client, 'the 枚 box shows 1000 whole',
    JSON.stringify(fits));

  // A press makes the set of the boxes and hands its PDF to print; with
  // 用紙に番号を印刷する ticked, its code at the foot of every page.
  await type('rows', '3');
  await type('columns', '2');
  await type('sheets', '3');
  await page.click('#open-settings');
  await page.click('#codeline');
  await page.click('#settings-close');
  await page.click('button[data-category="2-any"]');
  await handedOver(page);
  const fragment = await hash(page);
  check(await page.evaluate(() => window.htmlPrints) === 0, 'a press never prints the page itself');
  const pressed = await bytesOf(page);
  check(pressed.equals(desktopPdf(fragment)) && pdfPages(pressed) === 3,
    'a press of 3 sheets prints the desktop\'s 3-page PDF of its set', fragment);
  check(/category=2-any&seed=\d+&draw=2&sheets=3&rows=3&columns=2.*&codeline=1$/.test(fragment), 'a press writes its set into the address', fragment);
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace === desktopTrace(fragment), 'the pressed set is the desktop\'s for its address');
  const code = await page.evaluate(() => { const c = document.getElementById('code'); return c.closest('[hidden]') ? '' : c.value; });
  check(/^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{2}$/.test(code) && trace.includes(code),
    'a press shows the code its pages carry', code);
  check(code !== '' && trace === traceOf(['print', '--again', code], 'A4'), 'the shown code prints the pressed set again', code);
  await close(page);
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
  // 1000 sheets as dense as they come, so that the run lasts while the
  // page is looked at, in the fastest engine too (firefox-esr makes 1000
  // of 10 x 8 in about 2.5 s).
  await page.evaluate(() => {
    for (const [key, value] of [['sheets', '1000'], ['rows', '12'], ['columns', '15']]) {
      document.querySelector(`input.box[data-key=${key}]`).value = value;
    }
  });
  await page.click('button[data-category="2-any"]');
  await page.waitFor(() => !document.getElementById('progress').hidden);
  // Each look is answered between steps: the run goes on and the page is
  // free. Three looks at different counts (a busy machine can make the
  // steps slower than the looks).
  const seen = [await progress()];
  for (let i = 0; i < 100 && seen.length < 3; ++i) {
    await sleep(100);
    const now = await progress();
    if (now.value !== seen[seen.length - 1].value || !now.shown) seen.push(now);
  }
  check(seen.every((p) => p.shown && p.max === 1000 && p.text === `${p.value} / 1000 枚`) &&
    seen[0].value < seen[1].value && seen[1].value < seen[2].value && seen[2].value < 1000,
  'a 1000-sheet run shows its sheets counted while the page answers', JSON.stringify(seen));
  await page.click('#stop');
  const stopped = await page.evaluate(() => ({
    printed: window.hissan.printed, pages: window.hissan.pageCount(), progress: !document.getElementById('progress').hidden,
    message: document.getElementById('message').textContent }));
  await sleep(300);
  const later = await pageCount(page);
  check(stopped.printed === 0 && stopped.pages === 0 && later === 0 && !stopped.progress && stopped.message.includes('中止'),
    '中止 stops the run, drops its pages and prints nothing', JSON.stringify({ ...stopped, later }));
  // The next press makes its set whole.
  await page.evaluate(() => { document.querySelector('input.box[data-key=sheets]').value = '2'; });
  await page.click('button[data-category="3/2"]');
  await handedOver(page);
  const sheets = pdfPages(await bytesOf(page));
  check(sheets === 2, 'a press after 中止 prints its 2 sheets', sheets);
  await close(page);
}

// ---- the menu: a right click ----
{
  const page = await open();
  await page.rightClick('button[data-category="3/2"]');
  const items = (await menuItems(page)).map((i) => i.text);
  check(items[0] === 'プレビュー' && items[1] === 'PDFで保存' && items.includes('3けた÷2けた、商が1けた、9からたてる') &&
    items.length === 10, 'the right-click menu of Ⅲ÷Ⅱ offers プレビュー, PDFで保存 and its 8 drills', items.join('|'));
  await page.click('#menu button');  // プレビュー
  await page.waitFor(() => window.hissan.pageCount() === 1 && !document.getElementById('preview').hidden);
  check(await printed(page) === 0, 'プレビュー shows the pages without printing');
  await close(page);
}

// An address bookmarked before sets were drawn without repeats names no draw:
// it draws the set of the code of the first format it printed.
{
  const page = await open('category=3-3q-end00&seed=7&sheets=7&rows=3&columns=2&name=0&answers=1&paper=B5&codeline=1');
  const trace = await page.evaluate(() => window.hissan.trace());
  check(trace.length > 0 && trace === traceOf(['print', '--again', '2222-36RN-3V6N-KA'], 'B5'),
    'an address without its draw draws the set of its first-format code');
  const out = path.join(work, `again-${engine}.pdf`);
  execFileSync(hissan, ['print', '--again', '2222-36RN-3V6N-KA', '--pdf', out], { stdio: ['ignore', 'ignore', 'inherit'] });
  const pdf = await bytesOf(page);
  check(pdf.length > 0 && pdf.equals(fs.readFileSync(out)), 'its PDF is the desktop\'s of that code, byte for byte');
  await close(page);
}

// ---- a mistyped code: a Japanese message; typed codes ----
{
  const page = await open('code=2222-36RN-3V6N-KB');  // the check symbol mistyped
  const message = await page.evaluate(() => { const m = document.getElementById('message'); return m.hidden ? '' : m.textContent; });
  check(message.includes('番号「2222-36RN-3V6N-KB」は読めません'), 'a mistyped code is told in Japanese', message);
  check(await pageCount(page) === 0 && await page.evaluate(() => document.querySelector('input.box[data-key=sheets]').value) === '1',
    'a mistyped code makes nothing and keeps the defaults');
  // Typed into the settings, a good code shows its set; a bad one changes nothing.
  await page.click('#open-settings');
  await page.type('#code-input', '2222 36rn 3v6n ka');
  await page.click('#code-form button');
  await page.waitFor(() => window.hissan.pageCount() === 7);
  check(await page.evaluate(() => !document.getElementById('preview').hidden && window.hissan.printed === 0),
    'a typed code shows its 7 sheets in the preview');
  // So does a code typed into the address bar while the page is open.
  await page.evaluate(() => { location.hash = 'code=2222-8V9F-QP6F-WV&key=0'; });
  await page.waitFor(() => window.hissan.pageCount() === 10);
  check(new URLSearchParams(await hash(page)).get('seed') === '42', 'a code typed into the address shows its set');
  await close(page);
}

// ---- a bad address: a Japanese message, defaults, nothing thrown ----
{
  const page = await open('category=nope&rows=99&seed=x&paper=A9');
  const message = await page.evaluate(() => { const m = document.getElementById('message'); return m.hidden ? '' : m.textContent; });
  check(message.includes('問題の種類「nope」はありません') && message.includes('1〜12') && message.includes('seed'),
    'a bad address is told in Japanese', message);
  check(await page.evaluate(() => document.querySelector('input.box[data-key=rows]').value) === '4', 'rows 99 falls back to 4');
  check(await pageCount(page) === 0, 'no set is made without a category');
  await close(page);
}

// ---- the PDF the page prints and saves: the desktop's `--pdf` file, byte for byte ----
// Every paper, the key with and without guesses, the code line, one sheet
// and many; read through window.hissan.pdf(), the very bytes that 印刷 and
// PDFで保存 hand over (below), in every engine: equal to the desktop's, so
// equal to one another. Besides the bytes: qpdf finds the file sound, every
// font is embedded, each picture is one object drawn at every use. Should
// the bytes differ, the pages are rendered and compared as the printers'
// pages are (coarsely_apart, tests/support/queue_output.bash), to say how far.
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
  const out = path.join(work, `moved-${engine}.png`);
  execFileSync('convert', [pages[d.page - 1], '(', '+clone', '-crop', `${w}x${h}+${x}+${y}`, '+repage', ')',
    '-geometry', `+${x + step}+${y}`, '-composite', '-fill', 'white', '-draw', `rectangle ${x},${y} ${x + step - 1},${y + h - 1}`, out]);
  return { file: out, page: d.page };
}
{
  const page = await open(PDF_CASES[0]);
  for (const [n, fragment] of PDF_CASES.entries()) {
    if (n > 0) await goTo(page, fragment);
    const web = await bytesOf(page);
    const webPdf = path.join(work, `web-${engine}-${n}.pdf`);
    fs.writeFileSync(webPdf, web);
    const trace = await page.evaluate(() => window.hissan.trace());
    const deskPdf = path.join(work, `desk-${engine}-${n}.pdf`);
    const desk = desktopPdf(fragment, deskPdf);
    const same = web.length > 0 && web.equals(desk);
    check(same, `#${fragment}: the page's PDF is the desktop's, byte for byte`,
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
    // Equal bytes render alike. Bytes that differ are compared as rendered
    // pages, to say how far apart they are, by a comparison shown to tell a
    // digit moved by one step.
    if (!same) {
      const webPages = render(webPdf, path.join(work, `webp-${engine}`));
      const deskPages = render(deskPdf, path.join(work, `deskp-${engine}`));
      check(webPages.length === deskPages.length && webPages.length > 0, `#${fragment}: the desktop's ${deskPages.length} pages`, webPages.length);
      const apart = webPages.map((p, i) => coarselyApart(p, deskPages[i]));
      check(apart.every((a) => a <= COARSE_LIMIT), `#${fragment}: every page renders as the desktop's`, apart.join(' '));
      if (fragment.includes('key=1')) {
        const moved = movedDigit(trace, deskPages);
        const a = coarselyApart(moved.file, deskPages[moved.page - 1]);
        check(a > COARSE_LIMIT, `a key page with a digit moved one step is told apart (${a} pixels)`);
      }
    }
  }
  await close(page);
}

// ---- PDFで保存 and 印刷: the same file, saved under the category and the set's code, handed to print ----
// How the page hands the PDF to each engine's printing, opened from a file:
// chromium keeps the PDF's frame apart from the page, and WebKit's frame
// never says when its PDF is ready, so both show it in the viewer in a tab
// of its own; firefox prints it from a hidden frame. (WebKitWebDriver has no
// print command: what reaches paper from a tab or a frame is print_test's,
// in chromium and firefox.)
const HANDED = { chromium: 'tab', firefox: 'frame', webkit: 'tab' };
{
  const page = await open('category=*/1&seed=9&draw=2&sheets=2&key=1&codeline=1');
  await page.click('#preview-save');
  const code = await page.evaluate(() => document.getElementById('code').value);
  const name = `hissan_＊÷1_${code}.pdf`;
  const file = path.join(downloads, name);
  let saved = Buffer.alloc(0);
  for (let i = 0; i < 100; ++i) {
    await sleep(100);
    // Whole once two looks agree (an engine writes the file as it goes).
    const now = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    if (now.length > 0 && now.equals(saved)) break;
    saved = now;
  }
  const pdf = await bytesOf(page);
  check(saved.length > 0 && saved.equals(pdf) && pdf.equals(desktopPdf(await hash(page))),
    `PDFで保存 saves the set's PDF, the desktop's, as ${name}`, fs.readdirSync(downloads).join(' '));
  await page.closeTabs();  // firefox shows a saved PDF in a tab of its own

  // 印刷 in the preview hands the same PDF to the browser, never the page.
  await page.click('#preview-print');
  const handed = await handedOver(page);
  check(await page.evaluate(() => window.htmlPrints) === 0, '印刷 in the preview never prints the page itself');
  const [how, url] = handed.length === 1 ? handed[0] : ['', ''];
  check(how === HANDED[engine] && url.startsWith('blob:') && (await bytesOf(page, url)).equals(pdf),
    `印刷 hands the set's PDF to the browser in a ${HANDED[engine]}`, JSON.stringify(handed));
  await close(page);
}

// ---- an iPad's screen: the panel fills it, a finger reaches every control ----
// Every control answers a finger anywhere in a TOUCH_PX square about its
// middle (a box through its label, an option anywhere on its line, the
// preset list as a whole: a finger on it opens the presets' menu).
const CONTROLS = '#panel button, #panel input.box, #panel label.tick, #panel fieldset.presets';
const reach = (page, selector) => page.evaluate((s, size) => {
  const answers = (el, x, y) => {
    const t = document.elementFromPoint(x, y);
    return t !== null && (t === el || el.contains(t) || t.control === el);
  };
  const short = [];
  let smallest = Infinity;
  for (const el of document.querySelectorAll(s)) {
    const r = el.getBoundingClientRect();
    const [x, y] = [r.x + r.width / 2, r.y + r.height / 2];
    // The widest square about the middle whose every edge pixel answers
    // (the middles of its edge pixels half a pixel inside it).
    let half = 0;
    const around = (d) => [-d, 0, d].every((dx) => [-d, 0, d].every((dy) => answers(el, x + dx, y + dy)));
    while (half < size && around(half + 0.5)) half += 0.5;
    smallest = Math.min(smallest, 2 * half + 1);
    if (2 * half + 1 < size) short.push(`${el.dataset.category || el.dataset.key || el.className || el.id} ${2 * half + 1} px`);
  }
  return { smallest, short };
}, selector, TOUCH_PX);
for (const [width, height] of TABLETS) {
  const size = `${width} × ${height}`;
  const page = await open('', { width, height, touch: true });
  const fit = () => page.evaluate(() => {
    const view = document.documentElement;
    const r = document.getElementById('panel').getBoundingClientRect();
    return { width: r.width, height: r.height, left: r.left, scrolls: view.scrollWidth > view.clientWidth || view.scrollHeight > view.clientHeight };
  });
  const shown = await fit();
  // The window is 551 × 545: scaled at least 1.4 times, its shape kept.
  check(!shown.scrolls && shown.width >= 1.4 * 551 && Math.abs(shown.width / shown.height - 551 / 545) < 0.005,
    `at ${size} the panel fills the screen without scrolling`, JSON.stringify(shown));
  const touch = await reach(page, CONTROLS);
  check(touch.short.length === 0, `at ${size} a finger reaches every control in a ${TOUCH_PX} px square`, touch.short.join(', '));
  console.log(`[${engine}] at ${size}: panel ${shown.width.toFixed(0)} × ${shown.height.toFixed(0)} px; ` +
    `every control answers in a square of ${touch.smallest} px or more`);

  // A finger on the preset list opens the presets' menu, a finger's size; choosing one sets the grid.
  const [px, py] = await centre(page, 'fieldset.presets');
  const how = await page.touch(px, py, 100);
  const presets = await menuItems(page);
  check(presets.length === 14 && presets[4].text === '２０題' && presets.every((i) => i.height >= TOUCH_PX),
    `at ${size} a finger on the presets opens their menu with rows of ${TOUCH_PX} px (${how})`, JSON.stringify(presets.slice(0, 2)));
  check(await page.evaluate(() => document.querySelector('input[name=preset]:checked').value) === '4',
    'a finger on the preset list changes nothing by itself');
  if (presets.length === 14) {
    await page.touch(...await centre(page, '#menu button:nth-of-type(10)'), 80);
    check(await page.evaluate(() => [...document.querySelectorAll('input.box')].map((b) => b.value).join()) === '1,10,5' &&
      await page.evaluate(() => document.getElementById('menu').hidden), `at ${size} ５０題 chosen by a finger sets 10 × 5`);
  }

  // A long press on a button opens its menu, rows a finger's size, and prints nothing; a tap then presses.
  const pressHow = await page.touch(...await centre(page, 'button[data-category="2/2"]'), 900);
  const items = await menuItems(page);
  check(items.length === 5 && items[0].text === 'プレビュー' && items[1].text === 'PDFで保存' && items.every((i) => i.height >= TOUCH_PX),
    `at ${size} a long press on Ⅱ÷Ⅱ opens its menu with rows of ${TOUCH_PX} px (${pressHow})`, JSON.stringify(items));
  check(await printed(page) === 0, `at ${size} a long press does not print`);
  await page.touch(...await centre(page, 'button[data-category="mix"]'), 120);
  await handedOver(page);
  check(pdfPages(await bytesOf(page)) === 1, `at ${size} a tap after a long press presses the button`);
  check(!(await fit()).scrolls, `at ${size} the code shown after a press fits too`);

  // Where the engine takes the screen for a touch screen, the settings are a finger's size too.
  if (await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches)) {
    await page.touch(...await centre(page, '#open-settings'), 80);
    const small = await page.evaluate((min) => [...document.querySelectorAll('#settings label, #settings select, #settings button, #code-input')]
      .map((el) => [el.textContent.trim().slice(0, 12) || el.id, el.getBoundingClientRect().height])
      .filter(([, h]) => h < min), TOUCH_PX);
    check(small.length === 0, `at ${size} the settings' controls are ${TOUCH_PX} px high`, JSON.stringify(small));
  }
  await close(page);
}

// ---- the preview at an iPad's size: every page, only those near the view in the document ----
// Its buttons, in the bar that stays at the top, answer a finger in a
// TOUCH_PX square as the panel's controls do.
for (const [width, height] of TABLETS) {
  const size = `${width} × ${height}`;
  const page = await open('category=3/2&seed=4&sheets=30&answers=1', { traced: false, width, height, touch: true });
  const seen = await page.evaluate(async () => {
    const box = document.getElementById('pages');
    const inDocument = () => document.querySelectorAll('#pages svg.page').length;
    const first = inDocument();
    box.scrollTop = box.scrollHeight;
    // The pages near the view are drawn when the engine reports them visible,
    // which a busy machine can delay: wait for that, a few seconds at most.
    const slots = [...document.querySelectorAll('#pages .sheet')];
    const last = slots[slots.length - 1];
    const settled = () => last.querySelector('svg') !== null && slots[0].querySelector('svg') === null;
    for (let waited = 0; waited < 5000 && !settled(); waited += 50) await new Promise((r) => setTimeout(r, 50));
    const bar = [...document.querySelectorAll('#preview-bar button')].map((b) => b.getBoundingClientRect());
    return {
      count: window.hissan.pageCount(), slots: slots.length, first, atEnd: inDocument(), lastShown: last.querySelector('svg') !== null,
      firstShown: slots[0].querySelector('svg') !== null, width: last.getBoundingClientRect().width,
      barInView: bar.every((r) => r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight),
    };
  });
  check(seen.count === 30 && seen.slots === 30 && seen.first > 0 && seen.first < 30 && seen.atEnd < 30 && seen.lastShown &&
    !seen.firstShown && seen.width <= width && seen.barInView,
  `at ${size} the preview holds all 30 pages, only those in view drawn`, JSON.stringify(seen));
  const bar = await reach(page, '#preview-bar button');
  check(bar.short.length === 0, `at ${size} a finger reaches the preview's buttons in a ${TOUCH_PX} px square`, bar.short.join(', '));
  console.log(`[${engine}] at ${size}: the preview's buttons answer in a square of ${bar.smallest} px or more`);
  await close(page);
}

// ---- screenshots for a person to look at ----
if (process.env.HISSAN_WEB_SHOTS) {
  for (const [width, height] of [[600, 570], ...TABLETS]) {
    for (const [what, fragment] of [['', ''], ['-preview', 'category=3/2&seed=4&sheets=3&answers=1']]) {
      const page = await open(fragment, { width, height, touch: true, traced: false });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await sleep(300);
      await page.screenshot(path.join(process.env.HISSAN_WEB_SHOTS, `${engine}-${width}x${height}${what}.png`));
      await close(page);
    }
  }
}

check(problems.length === 0, 'no errors and no requests', problems.map((e) => e.slice(0, 160)).join(' | '));
await browser.close();
console.log(`${engine}: ${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
