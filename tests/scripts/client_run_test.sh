#!/usr/bin/env bash
# The client's own run on its built-in servers. On a fresh data folder it takes the new player's
# road: a new game, the download scene fetching the tutorial's set behind the movie notice (closed
# with the back key), the first story with its tutorial window answered by
# touches (gender, a typed name, the confirmation), the account created and signed in, the
# story going on with the typed name and the gender's words and voice; then the tutorial's first
# battle played by hand (its help dialog closed, the marked enemy panel and start button tapped) to
# a win, its result's Next, the second story, the tutorial's lobby part (the mission scene's deck
# and helper steps of the tutorial's mission), the second tutorial battle, the third story, the
# tutorial's finish, the download scene and the hub.
# Again on the same folder it signs in at start-up and goes from the title to the hub (the first
# run's download scene fetched the rest), and on from there through a mission battle: area, mission, deck and helper, the battle on
# seeded auto play with its summary line, the result screen's Next and the mission list; once
# more with the same seed it prints the same lines. Asked for a transfer (--transfer CODE) on a
# fresh folder it takes the account-transfer road to the hub (--until hub). Every hub visit
# closes the login bonus and the information dialog (shown by itself once per process) before
# the hub takes touches; no run prints the account's secret or transfer code. Also --until
# title and a bad --until.
set -euo pipefail
client="$(realpath "${1:?usage: client_run_test.sh <client binary>}")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
data="$(mktemp -d)"
out="$(mktemp -d)"
trap 'rm -rf "$data" "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The lines of the road, in order, as a run prints them (steps and downloads left out).
road() { grep -E '^(scene|press|page|signed in|hub|title shown|story|type|tutorial|download scene|area list|mission list|deck step|helper step|battle:|result screen|mission scene)' "$1" | sed -E 's/ at [0-9]+,[0-9]+$//; s/, [0-9]+ bytes$//'; }
expect_road() {  # expect_road NAME OUTPUT EXPECTED...
  local name="$1" file="$2"; shift 2
  local want got
  want="$(printf '%s\n' "$@")"
  got="$(road "$file")"
  [[ "$got" == "$want" ]] || fail "$name: the road was
$got
instead of
$want"
}
run() {  # run NAME ARGS...: the output in $out/NAME, the exit code checked to be 0
  local name="$1"; shift
  local rc=0
  "$client" --screen 2340x1080 --frames 3 --timeout 30 "$@" >"$out/$name" 2>"$out/$name.err" || rc=$?
  [[ $rc -eq 0 ]] || fail "$name exits $rc: $(tail -5 "$out/$name")"
}

hub_road=(
  "scene SceneBaseCamp"
  "hub shows 2 banners, picture 400x160"
  "hub shows login bonus 1, day 3 of 7"
  "press tap on the login bonus"
  "hub shows information, 2 news, 1 banners"
  "press close on the information dialog"
  "hub takes touches"
  "hub character 3 (ch0003_model) says: おかえりなさい"
)

run fresh --data "$data"
expect_road fresh "$out/fresh" \
  "scene SceneTitle" \
  "press start on the title" \
  "press agree on the terms" \
  "press new game on the start dialog" \
  "press high quality on the graphics choice" \
  "scene SceneAssetDownloader" \
  "press back on the movie notice" \
  "download scene has the tutorial set, 23 of 23 bundles" \
  "press start on the download scene" \
  "scene SceneScenario" \
  "story says: 目を覚ますと、見知らぬ部屋にいた。" \
  "story opens tutorial_window" \
  "press decide on the gender choice (male)" \
  "press the name field, which shows \"ユウ\"" \
  "type the name カイ" \
  "press decide on the name entry" \
  "press yes on the confirmation of \"カイ\"" \
  "signed in as P900000001" \
  "story says: 案内人: カイくん、ようこそ。 (voice V_TUTORIAL_GUIDE_MALE, loaded)" \
  "story says: カイ: よろしくお願いします。" \
  "tutorial moves on to InGame1" \
  "scene SceneBattle" \
  "press close on the help dialog 101" \
  "press the tutorial's marked EnemySimpleStatus" \
  "press the tutorial's marked StartButton" \
  "battle: rounds 1, turns 1, result win, seed 1" \
  "result screen opens" \
  "press next on the result screen" \
  "tutorial moves on to Scenario2" \
  "scene SceneScenario" \
  "story says: 案内人: 次は出撃の準備だ。仲間を選ぼう。" \
  "tutorial moves on to OutGame" \
  "scene SceneMission" \
  "deck step shows deck 1 for mission 1" \
  "press helper choice on the deck step" \
  "helper step shows 1 helpers" \
  "press start on the helper step" \
  "tutorial moves on to InGame2" \
  "scene SceneBattle" \
  "press close on the help dialog 201" \
  "press start on the turn" \
  "press start on the turn" \
  "press start on the turn" \
  "battle: rounds 2, turns 3, result win, seed 1" \
  "result screen opens" \
  "press next on the result screen" \
  "tutorial moves on to Scenario3" \
  "scene SceneScenario" \
  "story says: 案内人: よくやった、カイ。" \
  "story says: カイ: これからもよろしくお願いします。" \
  "tutorial moves on to End" \
  "scene SceneAssetDownloader" \
  "press start on the download scene" \
  "${hub_road[@]}"

mission_road=(
  "press mission on the hub"
  "scene SceneMission"
  "area list shows 1 areas; tap area 1"
  "mission list shows 2 missions; tap mission 1"
  "deck step shows deck 1 for mission 101"
  "press helper choice on the deck step"
  "helper step shows 1 helpers"
  "press start on the helper step"
  "scene SceneBattle"
  "battle: rounds 1, turns 1, result win, seed 5"
  "result screen opens"
  "press cancel on the follow offer"
  "press next on the result screen"
  "scene SceneMission"
  "mission list shows 2 missions"
)

run again --data "$data" --seed 5
expect_road again "$out/again" \
  "scene SceneTitle" \
  "signed in as P900000001" \
  "press start on the title" \
  "${hub_road[@]}" \
  "${mission_road[@]}"
grep -qE '^battle took [0-9]+ frames, [0-9]+ ms CPU$' "$out/again" || fail "again prints no frames and CPU time of the battle"

# The same seed plays the same battle and prints the same road.
run same_seed --data "$data" --seed 5
[[ "$(road "$out/same_seed" | grep -v '^scene SceneAssetDownloader$\|^press start on the download scene$')" == \
   "$(road "$out/again" | grep -v '^scene SceneAssetDownloader$\|^press start on the download scene$')" ]] ||
  fail "the same seed printed another road: $(road "$out/same_seed")"

run hub_only --data "$data" --until hub
[[ "$(road "$out/hub_only" | tail -1)" == "hub character 3 (ch0003_model) says: おかえりなさい" ]] ||
  fail "--until hub went on past the hub: $(road "$out/hub_only" | tail -3)"

code="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["transfer_code"])' \
  "$here/resources/BootFixture/server/account.json")"
transfer_data="$(mktemp -d)"
run transfer --data "$transfer_data" --transfer "$code" --until hub
expect_road transfer "$out/transfer" \
  "scene SceneTitle" \
  "press start on the title" \
  "press agree on the terms" \
  "press continue an account on the start dialog" \
  "page transfer page shown inline" \
  "page sends auth with its transfer code" \
  "press OK on the box \"データの引き継ぎが完了しました\"" \
  "scene ReturnToTitle" \
  "scene SceneTitle" \
  "signed in as P900000001" \
  "press start on the title" \
  "scene SceneAssetDownloader" \
  "press start on the download scene" \
  "${hub_road[@]}"

run transfer_again --data "$transfer_data" --until hub
rm -rf "$transfer_data"
expect_road transfer_again "$out/transfer_again" \
  "scene SceneTitle" \
  "signed in as P900000001" \
  "press start on the title" \
  "${hub_road[@]}"

title_data="$(mktemp -d)"
run title --data "$title_data" --until title
rm -rf "$title_data"
expect_road title "$out/title" "scene SceneTitle" "title shown, start live"

# What the account is kept by never shows.
for key in secret transfer_code; do
  value="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' \
    "$here/resources/BootFixture/server/account.json" "$key")"
  for file in "$out"/*; do
    if grep -qF -- "$value" "$file"; then fail "$(basename "$file") shows the account's $key"; fi
  done
done

rc=0
"$client" --until lobby >/dev/null 2>"$out/bad.err" || rc=$?
[[ $rc -eq 2 ]] || fail "a bad --until exits $rc, not 2"
grep -q '^usage: client' "$out/bad.err" || fail "a bad --until prints no usage"
rc=0
"$client" --transfer >/dev/null 2>"$out/bad_transfer.err" || rc=$?
[[ $rc -eq 2 ]] || fail "--transfer without a code exits $rc, not 2"

if [[ $failures -gt 0 ]]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "client run: a new player, again, a transfer and again, --until title and a bad --until behave"
