#!/bin/sh
# Installs the tools the asset generator needs (Debian 12).
set -eu
apt-get update
apt-get install -y --no-install-recommends \
    imagemagick librsvg2-bin sox fonts-comic-neue \
    python3 python3-pil python3-numpy python3-scipy
