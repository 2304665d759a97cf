// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The generators, each keeping the name of a hidden button whose click it
// is: the 29 of the window's category buttons and the 仮商 drills. Each
// reseeds state.random, sets problemCount (300, or 220 for Button30Click)
// and overwrites slots 1..problemCount.

#include "problems/problem_table.h"

namespace hissan {

void Button14Click(ProblemState& state);  // basic facts
// two-digit quotient
void Button16Click(ProblemState& state);
void Button2Click(ProblemState& state);
void Button5Click(ProblemState& state);
void Button6Click(ProblemState& state);
void Button17Click(ProblemState& state);
void Button7Click(ProblemState& state);
void Button8Click(ProblemState& state);
void Button9Click(ProblemState& state);
// three-digit quotient
void Button18Click(ProblemState& state);
void Button10Click(ProblemState& state);
void Button11Click(ProblemState& state);
void Button12Click(ProblemState& state);
void Button13Click(ProblemState& state);
// mixed one-digit divisors
void Button15Click(ProblemState& state);
// digit counts
void Button24Click(ProblemState& state);
void Button25Click(ProblemState& state);
void Button26Click(ProblemState& state);
void Button32Click(ProblemState& state);
void Button19Click(ProblemState& state);
void Button20Click(ProblemState& state);
void Button28Click(ProblemState& state);
void Button33Click(ProblemState& state);
void Button21Click(ProblemState& state);
void Button22Click(ProblemState& state);
void Button29Click(ProblemState& state);
void Button23Click(ProblemState& state);
// any size
void Button31Click(ProblemState& state);
void Button30Click(ProblemState& state);
// 仮商 drills, two-digit divisors (guess_drills.cpp): 2 / 2 digits with no,
// one, several corrections; 3 / 2 digits, quotient of one digit, the same and
// starting from 9; 3 / 2 digits, quotient of two digits, likewise.
void Button34Click(ProblemState& state);
void Button35Click(ProblemState& state);
void Button36Click(ProblemState& state);
void Button37Click(ProblemState& state);
void Button38Click(ProblemState& state);
void Button39Click(ProblemState& state);
void Button40Click(ProblemState& state);
void Button41Click(ProblemState& state);
void Button42Click(ProblemState& state);
void Button43Click(ProblemState& state);
void Button44Click(ProblemState& state);

void shuffleProblems(ProblemState& state);

}  // namespace hissan
