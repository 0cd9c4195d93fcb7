#!/usr/bin/env bash
# The plug-in folder check on the tree and on a planted tree without one seed row.
set -euo pipefail
root=$1
check=$root/devtools/check-plugin-folder
fail() { echo "FAIL: $*" >&2; exit 1; }

folders=()
for dir in "$root"/plugins/*/ "$root"/plugins/lists/*/; do
  ls "$dir" | grep -Eq '^Exc[0-9]+\.cpp$' && folders+=("${dir#"$root"/}")
done
[[ ${#folders[@]} -ge 15 ]] || fail "found only ${#folders[@]} plug-in folders"
"$check" "${folders[@]}" || fail "a plug-in folder of the tree is refused"

# A planted tree: the column game, the layer table, the seed content, the schema, the
# teacher's settings pages and the tests' CMake files; then the seed row of screen 3 taken
# out.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/plugins/lists" "$tree/tests/layers" "$tree/setup/lib" "$tree/foundation/db" \
  "$tree/teacher/presentation"
cp -r "$root/plugins/lists/column" "$tree/plugins/lists/"
cp "$root/tests/layers/LayerRulesTest.cpp" "$tree/tests/layers/"
cp -r "$root/tests/plugins" "$tree/tests/"
cp "$root/setup/lib/SeedContent.cpp" "$tree/setup/lib/"
cp "$root/foundation/db/VntSchema.cpp" "$tree/foundation/db/"
cp "$root/teacher/presentation/PupilSettingsRules.cpp" "$tree/teacher/presentation/"
"$check" --root "$tree" plugins/lists/column || fail "the whole planted folder is refused"

grep -Eq '^[[:space:]]*\{3, "' "$tree/setup/lib/SeedContent.cpp" || fail "no seed row of screen 3 to take out"
sed -i -E '/^[[:space:]]*\{3, "/d' "$tree/setup/lib/SeedContent.cpp"
if out=$("$check" --root "$tree" plugins/lists/column 2>&1); then
  fail "a folder without its seed row passes"
fi
[[ $out == "plugins/lists/column: no row for screen 3 in SeedContent.cpp" ]] || fail "said: $out"

# Without its settings fields in the schema it is refused: the run would read no items.
grep -Eq '^[[:space:]]*\{\{3\}, ' "$tree/foundation/db/VntSchema.cpp" || fail "no settings row of screen 3"
sed -i -E '/^[[:space:]]*\{\{3\}, /d' "$tree/foundation/db/VntSchema.cpp"
out=$("$check" --root "$tree" plugins/lists/column 2>&1) && fail "a screen without settings fields passes"
grep -qF "no settings fields Ex3... in perScreenFields() of VntSchema.cpp" <<<"$out" || fail "said: $out"

# A copy whose CMake call keeps another game's family name is refused.
cp -r "$tree/plugins/lists/column" "$tree/plugins/lists/copy"
out=$("$check" --root "$tree" plugins/lists/copy 2>&1) && fail "a copied family name passes"
grep -qF "the CMake call is not vnt_add_plugin_family(lists_copy ON lists ...)" <<<"$out" ||
  fail "said: $out"

# Without its CMake call's name and without its host test it is refused as well.
sed -i 's/exc_3 Exc3.cpp/exc_9 Exc3.cpp/' "$tree/plugins/lists/column/CMakeLists.txt"
out=$("$check" --root "$tree" plugins/lists/column 2>&1) && fail "a wrong CMake call passes"
grep -q "the CMake call does not name exc_3 Exc3.cpp" <<<"$out" || fail "said: $out"
echo "check-plugin-folder: ${#folders[@]} folders pass, the planted faults are refused"
