# SPDX-License-Identifier: GPL-3.0-or-later
add_exercise(@name@
  LOGIC @name@exercise.cpp @name@exercise.h @name@generator.cpp @name@generator.h @name@check.cpp @name@check.h
  UI @name@form.cpp @name@form.h @name@form.ui
  FACES LiberationSans-Regular LiberationSans-Bold)
