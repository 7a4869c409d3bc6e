# The Debian packages that the project needs, and a way to get them. Meant to be sourced.

game_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev libjpeg-dev
  libepoxy-dev libglm-dev libgl1-mesa-dri
  libopenal-dev libvorbis-dev
  fonts-quicksand fonts-dejavu-core
  xdg-utils util-linux
)

test_packages=(
  "${game_packages[@]}"
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip
)

# Installs those of the named packages that are missing. Without apt it can only name them.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This needs your system's equivalents of these Debian packages: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
