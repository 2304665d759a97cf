// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's `hissan print` arguments for the settings of a page's
// address (its fragment), and the paper they name: how the page's tests ask
// the desktop for the same set.
export function desktopArgs(fragment) {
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
