# Shared by scripts/run and scripts/test: installs the Debian packages that are missing
# (apt-get update first, and only when something is missing) and builds the program.
# Sourced, not run.

OSTRAVELIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ostravelin_packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librecad
  poppler-utils python3-ezdxf
  fonts-dejavu-core
  xvfb xauth
  fonts-liberation2
  clang
)

ostravelin_install_missing() {
  local missing=()
  for p in "${ostravelin_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
  fi
}

# ostravelin_build <build dir> [cmake options...]
ostravelin_build() {
  local dir="$1"; shift
  cmake -S "$OSTRAVELIN_ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
