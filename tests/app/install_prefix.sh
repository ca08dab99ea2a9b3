#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed program
# (offscreen, no display needed) and checks that it finds its help file there.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/quillmark
    bin/quillmark-cli
    share/quillmark/quillmark.qhc
    share/quillmark/quillmark.qch
    share/applications/quillmark.desktop
    share/mime/packages/quillmark-qmk_ext.xml
    share/metainfo/org.quillmark.Quillmark.metainfo.xml
    share/icons/hicolor/scalable/apps/quillmark.svg
    share/icons/hicolor/scalable/mimetypes/application-x-qmk_ext.svg
)
for file in "${expected[@]}"; do
    if [ ! -f "$prefix/$file" ]; then
        echo "FAIL: $file was not installed"
        exit 1
    fi
done

help_line="$(QT_QPA_PLATFORM=offscreen "$prefix/bin/quillmark" --help | grep '^Help pages: ')"
wanted="Help pages: $(cd "$prefix" && pwd -P)/share/quillmark/quillmark.qhc"
if [ "$help_line" != "$wanted" ]; then
    echo "FAIL: the installed program says \"$help_line\", not \"$wanted\""
    exit 1
fi
"$prefix/bin/quillmark" --version
"$prefix/bin/quillmark-cli" scenarios >/dev/null
echo "ok: installed into $prefix; $help_line"
