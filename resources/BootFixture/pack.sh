#!/usr/bin/env bash
# Packs the boot fixture's content into the bundles its asset server serves, with the project's
# own bundle packer. Run after changing anything under content/:
#   resources/BootFixture/pack.sh build/test/apps/bundle_packer/bundle_packer
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
packer="$(realpath "${1:?usage: pack.sh <bundle_packer>}")"
content="$here/content"
out="$here/assets/Android"
rm -rf "$out" "$content/gametext"
mkdir -p "$out"

# The bundle text tables: labels the built-in tables do not have, in the built-in format.
python3 - "$content/gametext" "$here/../../scripts" <<'PY'
import os, sys
sys.path.insert(0, sys.argv[2])
from make_text_tables import pack_array
entries = [
    ("m_boot_ready", "準備ができました"),
    ("m_boot_download_progress", "ダウンロード中 {0}/{1}"),
    ("m_lobby_welcome", "ようこそ"),
    ("e_migration_load", "データ引き継ぎ"),
    ("e_migration_load_connect_error", "引き継ぎページを開けませんでした"),
    ("e_migration_success", "データの引き継ぎが完了しました"),
    ("e_migration_overwrite", "この端末のデータは引き継いだデータで上書きされます。よろしいですか？"),
    ("e_migration_setting", "データ引き継ぎ設定"),
    ("e_migration_setting_connect_error", "引き継ぎ設定ページを開けませんでした"),
    ("e_tos_reminder", "利用規約への同意が必要です"),
    ("m_scenario_default_name_male", "ユウ"),
    ("m_scenario_default_name_female", "アオイ"),
]
for folder, name, strings in (("labels", "labels", [l for l, _ in entries]),
                              ("text_ja", "text_ja", [t for _, t in entries])):
    os.makedirs(os.path.join(sys.argv[1], folder), exist_ok=True)
    with open(os.path.join(sys.argv[1], folder, name + ".bytes"), "wb") as f:
        f.write(pack_array(strings))
PY

manifest_args=()
pack() {  # <bundle name> <content folder>
  mkdir -p "$(dirname "$out/$1")"
  "$packer" bundle "$2" "$out/$1" >/dev/null
  manifest_args+=("$1=$out/$1")
}
pack gametext/labels.bundle "$content/gametext/labels"
pack gametext/text_ja.bundle "$content/gametext/text_ja"
for set in characters buddies soulbrands items; do
  pack "sprite/icons/$set.bundle" "$content/sprite/icons/$set"
done
# Left to the download scene: start-up does not fetch these.
pack interruptdescription/tips.bundle "$content/interruptdescription/tips"
pack basecamp/backtexture.bundle "$content/basecamp/backtexture"
# The first story, the tutorial window it opens and the voices it speaks with, and the tutorial's list that names them for
# the download scene's first visit.
pack scenario/scenariotext.bundle "$content/scenario/scenariotext"
pack scenario/specialobjects.bundle "$content/scenario/specialobjects"
pack sound/voice.bundle "$content/sound/voice"
pack tutorial.bundle "$content/tutorial"
# The hub's talking character: its model recipe with the model, and its animation table.
pack character/recipe/ch0003.bundle "$content/character/recipe/ch0003"
pack character/model/ch0003.bundle "$content/character/model/ch0003"
# The mission battle: its stage bundles, map, enemy, icons, effects and settings.
for bundle in map/recipe character/f_motion character/motion character/common/weaponsettings weapon/recipe \
    actionheader/character actionheader/npc actionheader/enemy/em012 skill/ability skill/burst skill/enemy \
    sprite/characters sprite/largecharacters sprite/buddies sprite/monsters character/personvoicesettings \
    cutscene/performancesettings battle enemy/recipe/em012 shared/effectshader; do
  pack "$bundle.bundle" "$content/$bundle"
done
mkdir -p "$out"
"$packer" bundle "$content/effect" "$out/effect.bundle" --dep shared/effectshader.bundle >/dev/null
manifest_args+=("effect.bundle=$out/effect.bundle:shared/effectshader.bundle")
for rows in "$content"/MasterData/*.json; do
  group="$(basename "$rows" .json)"
  name="masterdata/$(echo "$group" | tr '[:upper:]' '[:lower:]').bundle"
  mkdir -p "$out/masterdata"
  "$packer" master "$group" "$rows" "$out/$name" >/dev/null
  manifest_args+=("$name=$out/$name")
done
"$packer" manifest "$out/Android" "${manifest_args[@]}" >/dev/null
echo "packed $(( ${#manifest_args[@]} )) bundles and the manifest into $out"
