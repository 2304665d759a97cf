// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page prints, in chromium (the one engine whose driver prints a
// page to PDF: WebKitWebDriver has no print command): the desktop's pages,
// one a sheet, the key after them, each looking like the desktop's PDF.
// Usage: node print_test.mjs HISSAN_HTML HISSAN_BINARY WORK_FOLDER
// Exit 77 when chromium cannot start.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch } from './engines.mjs';

const [html, hissan, work] = process.argv.slice(2);
let failures = 0;
let passed = 0;
const check = (ok, what, detail = '') => {
  if (ok) { passed++; return; }
  failures++;
  console.log(`FAIL [print]: ${what}${detail ? ': ' + detail : ''}`);
};
let browser;
try {
  browser = await launch('chromium');
} catch (e) {
  console.log(`SKIPPED: chromium cannot start (${String(e.message).split('\n')[0]})`);
  process.exit(77);
}
async function open(fragment) {
  const page = await browser.open('file://' + path.resolve(html) + '#' + fragment);
  await page.waitFor(() => document.documentElement.dataset.ready === '1');
  return page;
}
// The command line's print for a fragment's settings.
function desktopArgs(fragment) {
  const v = Object.fromEntries(new URLSearchParams(fragment));
  const args = ['print', v.category, '--seed', v.seed];
  for (const key of ['sheets', 'rows', 'columns']) if (v[key]) args.push('--' + key, v[key]);
  for (const key of ['name', 'guides', 'illustration', 'answers', 'key', 'guesses']) {
    if (v[key] !== undefined) args.push((v[key] === '1' ? '--' : '--no-') + key);
  }
  if (v.codeline === '1') args.push('--code');
  return { args, paper: v.paper || 'A4' };
}

// ---- printed: the desktop's pages, one a sheet, the key after them ----
// The guides are left off: the two PDF writers split the dotted lines into
// dashes differently, which at any resolution outweighs a changed digit.
const pdfCases = ['category=3/2&seed=11&sheets=2&key=1&guides=0&codeline=1',
  'category=5/4&seed=3&sheets=1&rows=3&columns=2&answers=1&guides=0&paper=B5'];
const ppm = (pdf, prefix) => {
  execFileSync('pdftoppm', ['-r', '75', '-gray', pdf, prefix]);
  const pages = fs.readdirSync(work).filter((f) => f.startsWith(path.basename(prefix) + '-')).sort().map((f) => path.join(work, f));
  for (const p of pages) execFileSync('convert', [p, '-blur', '0x1', p]);
  return pages;
};
// Normalised root mean square difference of two renderings, blurred so that
// the two renderers' antialiasing does not count.
const difference = (a, b) => {
  let out = '';
  try {
    out = execFileSync('compare', ['-metric', 'RMSE', a, b, 'null:'], { stdio: ['ignore', 'pipe', 'pipe'] }).toString();
  } catch (e) { out = e.stderr.toString(); }
  const m = /\(([\d.e-]+)\)/.exec(out);
  return m ? Number(m[1]) : 1;
};
// The same page differs by 0.003 to 0.007 (the two renderers' antialiasing), another
// seed's by 0.035 and more.
const TOLERANCE = 0.015;
for (const [n, fragment] of pdfCases.entries()) {
  for (const f of fs.readdirSync(work)) if (/^(web|desk|other)/.test(f)) fs.rmSync(path.join(work, f));
  const page = await open(fragment);
  const webPdf = path.join(work, `web${n}.pdf`);
  fs.writeFileSync(webPdf, await page.raw.pdf({ preferCSSPageSize: true, printBackground: false }));
  await page.close();
  const { args, paper } = desktopArgs(fragment);
  const deskPdf = path.join(work, `desk${n}.pdf`);
  execFileSync(hissan, [...args, '--pdf', deskPdf, '--paper', paper], { stdio: 'inherit' });
  const web = ppm(webPdf, path.join(work, 'webp'));
  const desk = ppm(deskPdf, path.join(work, 'deskp'));
  check(web.length === desk.length && web.length > 0, `#${fragment} prints the desktop's ${desk.length} pages`, `${web.length}`);
  for (let i = 0; i < Math.min(web.length, desk.length); ++i) {
    const d = difference(web[i], desk[i]);
    check(d < TOLERANCE, `page ${i + 1} of #${fragment} looks like the desktop's`, `RMSE ${d}`);
    console.log(`page ${i + 1} of #${fragment}: RMSE ${d.toFixed(4)}`);
  }
  // The negative control: another seed's page is told apart.
  const otherPdf = path.join(work, `other${n}.pdf`);
  const otherArgs = [...args];
  otherArgs[otherArgs.indexOf('--seed') + 1] = '999';
  execFileSync(hissan, [...otherArgs, '--pdf', otherPdf, '--paper', paper], { stdio: 'inherit' });
  const other = ppm(otherPdf, path.join(work, 'otherp'));
  const d = difference(web[0], other[0]);
  check(d >= TOLERANCE, `another seed's page is told apart from #${fragment}'s`, `RMSE ${d}`);
  console.log(`negative control for #${fragment}: RMSE ${d.toFixed(4)}`);
}

await browser.close();
console.log(`print: ${passed} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
