# Shared by the scripts: where the build lives, how ccache is told to share across clones, and how
# many compile, link and test jobs run at once (JOBS, all cores by default).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
jobs="${JOBS:-$(nproc)}"
if [[ ! "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number above 0, not \"$jobs\"" >&2
    exit 1
fi
