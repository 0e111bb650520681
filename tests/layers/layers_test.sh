#!/usr/bin/env bash
# The engine's folders include each other in one direction only, so none of
# them can be understood only together with another. Each folder may include
# itself and the folders before it in this order; the engine includes no Qt,
# and no window-side code (a qt/ subfolder, platform, shell). Outside the
# shell nothing includes the window itself.
#   bash tests/layers/layers_test.sh <src folder>
set -uo pipefail
src="${1:?usage: layers_test.sh <src folder>}"
order=(model imaging paint store scheme print)

rank() {
  local i
  for i in "${!order[@]}"; do [[ "${order[$i]}" == "$1" ]] && { echo "$i"; return; }; done
  echo -1
}

bad=0
for dir in "${order[@]}"; do
  mine=$(rank "$dir")
  for file in "$src/$dir"/*.h "$src/$dir"/*.cpp; do
    [[ -e "$file" ]] || continue
    while IFS= read -r line; do
      target=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
      top=${target%%/*}
      if [[ "$target" == */qt/* || "$top" == platform || "$top" == shell ]]; then
        echo "$file: the engine includes window-side code: $target"; bad=1; continue
      fi
      theirs=$(rank "$top")
      if (( theirs > mine )); then
        echo "$file: $dir may not include $target ($top comes after $dir)"; bad=1
      fi
    done < <(grep -E '^#include "' "$file")
    if grep -qE '^#include <Q' "$file"; then echo "$file: the engine includes Qt"; bad=1; fi
  done
done
# A folder the engine has that the order does not know is a folder left out of it.
for path in "$src"/*/; do
  name=$(basename "$path")
  case "$name" in platform|shell) continue ;; esac
  [[ $(rank "$name") -ge 0 ]] || { echo "$name is not in the engine's order"; bad=1; }
done
# The window is known to the shell and main.cpp alone: the controllers see
# only the small interfaces they ask of it.
while IFS= read -r file; do
  case "$file" in "$src"/shell/*|"$src"/main.cpp) ;; *) echo "$file includes the window's header"; bad=1 ;; esac
done < <(grep -rl '#include "shell/TintrollaForm.h"' "$src")
(( bad == 0 )) && echo "engine folders in one direction: ${order[*]}"
exit "$bad"
