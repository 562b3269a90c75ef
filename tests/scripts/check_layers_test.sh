#!/usr/bin/env bash
# scripts/check-layers on small trees: clean ones pass, a planted upward include fails with
# its file, line and layers, and the checkout itself passes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check="$here/scripts/check-layers"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

put() {  # put PATH LINE...
  mkdir -p "$tree/$(dirname "$1")"
  local path="$1"; shift
  printf '%s\n' "$@" > "$tree/$path"
}

# Downward includes, includes of the own layer, library headers and a subfolder that shares
# its name with a top layer ("battle/flow" is battle, not flow).
put engine/Object.h '#pragma once'
put platform/Json.h '#include "engine/Object.h"' '#include <nlohmann/json.hpp>'
put app/ServiceSlot.h '#include "engine/Object.h"'
put data/Record.cpp '#include "app/ServiceSlot.h"' '#include "data/Record.h"' '#include "gtest/gtest.h"'
put battle/flow/BattleManager.cpp '#include "data/Record.h"' '  #  include "battle/flow/State.h"'
put flow/Startup.cpp '#include "battle/flow/BattleManager.h"' '#include "outgame/Lobby.h"'
put apps/client/main.cpp '#include "flow/Startup.h"' '#include "tests/support/Servers.h"'
out="$("$check" "$tree" 2>&1)" || fail "a clean tree fails: $out"

# One planted upward include, reported alone with its place and layers.
put data/Row.cpp '#include "engine/Object.h"' '' '#include "battle/flow/ActorData.h"'
if out="$("$check" "$tree" 2>&1)"; then
  fail "an upward include passes"
else
  grep -q '^data/Row.cpp:3: data includes battle, a higher layer: battle/flow/ActorData.h$' <<<"$out" ||
    fail "the report does not name file, line and layers: $out"
  [ "$(grep -c 'a higher layer' <<<"$out")" -eq 1 ] || fail "more than the planted include is reported: $out"
fi
rm "$tree/data/Row.cpp"

# The engine and platform know nothing of the game; the game's layers nothing of the client's
# test servers but apps, and nothing else of the tests, benchmarks or fuzz targets.
for planted in 'engine/Frame.cpp:foundation/Singleton.h' 'platform/Http.cpp:app/GameDefine.h' \
               'flow/Boot.cpp:tests/support/Servers.h' 'battle/Turn.h:flow/SceneChanger.h' \
               'apps/client/main.cpp:tests/app/TextTestSupport.h' 'net/Call.cpp:fuzz/FuzzSupport.h'; do
  put "${planted%%:*}" "#include \"${planted#*:}\""
  "$check" "$tree" >/dev/null 2>&1 && fail "${planted%%:*} including ${planted#*:} passes"
  rm "$tree/${planted%%:*}"
done

"$check" "$tree" >/dev/null 2>&1 || fail "the tree does not pass again once the planted includes are gone"
"$check" >/dev/null || fail "the checkout has includes against the layer order (run scripts/check-layers)"

[ "$failures" -eq 0 ] && echo "check-layers: all cases pass"
exit "$failures"
