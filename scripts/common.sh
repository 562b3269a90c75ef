# Shared by the build scripts: the checkout root, ccache set-up and a configure+build step.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# JOBS caps the parallel compile jobs when several builds share the machine.
jobs="${JOBS:-$(nproc 2>/dev/null || echo 4)}"

if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_COMPILERCHECK=content
  export CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  launcher=()
fi

# build_tree DIR BUILD_TYPE [extra cmake args...]
build_tree() {
  local dir="$1" type="$2"; shift 2
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER=clang++-16 "${launcher[@]}" "$@" >/dev/null
  # BUILD_ONLY (an array of target names), when set, limits the build to those targets.
  if [ -n "${BUILD_ONLY+x}" ] && [ "${#BUILD_ONLY[@]}" -gt 0 ]; then
    cmake --build "$dir" -j "$jobs" --target "${BUILD_ONLY[@]}"
  else
    cmake --build "$dir" -j "$jobs"
  fi
}
