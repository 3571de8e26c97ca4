#!/usr/bin/env bash
# The Android build's checks that run without the Android SDK and NDK (docs/android.md):
#   compile  every file of src/ with clang and libc++, the NDK's compiler and C++ library, with
#            the Android build's language level and warnings as errors;
#   native   android/app/jni configured and built on this machine against Debian's SDL sources
#            (apt-get source) and libraries, with clang and libc++, the Android-only parts off;
#            the library must hold none of the desktop's stand-ins and no Debian path;
#   java     the app's Java classes (android/app/src/main/java) compiled with javac, all lints as
#            errors, against stand-ins of the Android, SDL and Play Billing classes they use
#            (android/package-check/java-stubs);
#   package  a signed APK of the manifest, the launcher icons and the game's resources (with
#            the font), made with aapt, zipalign and apksigner and checked by apksigner verify
#            and aapt dump badging.
# Without arguments all four run; name some to run only those. Work goes to build/android.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
root=$PWD
out=$root/build/android
mkdir -p "$out"
jobs=${JOBS:-$(nproc)}
java_home=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc

fail() {
  echo "android-checks: $*" >&2
  exit 1
}

check_compile() {
  echo "== compile: every file of src/ with clang++-16 and libc++"
  local flags=(-std=c++20 -stdlib=libc++ -Wall -Wextra -Werror -fsyntax-only -Isrc
    -I"$java_home/include" -I"$java_home/include/linux" -I/usr/include/SDL2 -D_REENTRANT
    '-DTAPSTACK_RESOURCES_DIR=""' '-DTAPSTACK_CONFIG_DIR=""' -DTAPSTACK_JNI_BRIDGE -DTAPSTACK_PHONE_BUILD)
  local log=$out/compile.log
  : >"$log"
  # Each file on its own, as a build compiles it; the failures are listed with their errors.
  if ! find src -name '*.cpp' | sort | xargs -P "$jobs" -I{} sh -c \
    'clang++-16 "$@" {} 2>"$0/$(echo {} | tr / _).err" || { echo {} >>"$0/failed"; exit 1; }' \
    "$out" "${flags[@]}"; then
    cat "$out"/*.err >"$log"
    echo "files that did not compile:" >&2
    sort "$out/failed" >&2
    head -n 60 "$log" >&2
    rm -f "$out"/*.err "$out/failed"
    fail "compile: see $log"
  fi
  rm -f "$out"/*.err "$out/failed"
  echo "   $(find src -name '*.cpp' | wc -l) files compiled"
}

# Debian's SDL2 source packages, fetched with apt-get source through a list of source entries
# of our own (the machine's apt configuration is left as it is; no root needed).
fetch_sdl_sources() {
  local apt=$out/apt sources=$out/sdl-sources
  [ -f "$sources/.complete" ] && return
  rm -rf "$apt" "$sources"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$sources"
  local suite=bookworm
  cat >"$apt/sources.list" <<EOF
deb-src http://deb.debian.org/debian $suite main
deb-src http://deb.debian.org/debian $suite-updates main
deb-src http://deb.debian.org/debian-security $suite-security main
EOF
  local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
  apt-get "${options[@]}" update -qq
  (cd "$sources" && apt-get "${options[@]}" -qq source libsdl2 libsdl2-ttf libsdl2-mixer \
    libsdl2-image >/dev/null)
  for name in SDL2:libsdl2- SDL2_ttf:libsdl2-ttf- SDL2_mixer:libsdl2-mixer- SDL2_image:libsdl2-image-; do
    mv "$sources"/"${name#*:}"[0-9]*+dfsg "$sources/${name%%:*}"
  done
  rm -f "$sources"/*.tar.* "$sources"/*.dsc
  touch "$sources/.complete"
}

check_native() {
  echo "== native: android/app/jni on this machine (clang-16, libc++, Debian's SDL sources)"
  fetch_sdl_sources
  local build=$out/native
  cmake -S android/app/jni -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
    -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_SHARED_LINKER_FLAGS=-stdlib=libc++ \
    -DTAPSTACK_SDL_SOURCES="$out/sdl-sources" -DJAVA_HOME="$java_home" \
    -DSDL_WAYLAND=OFF -DSDL_PULSEAUDIO=OFF -DSDL_PIPEWIRE=OFF -DSDL_JACK=OFF -DSDL_SNDIO=OFF \
    >"$out/native-configure.log" 2>&1 || { tail -n 40 "$out/native-configure.log" >&2; fail "native: configure failed"; }
  cmake --build "$build" -j "$jobs" >"$out/native-build.log" 2>&1 ||
    { grep -E "error|FAILED" "$out/native-build.log" | head -n 40 >&2; fail "native: build failed"; }
  local library=$build/libmain.so
  [ -f "$library" ] || fail "native: no libmain.so"
  # A phone build holds none of the desktop's stand-ins and reads nothing at a Debian path.
  nm -C --defined-only "$library" >"$out/native-symbols.txt"
  strings "$library" >"$out/native-strings.txt"
  local standIns
  standIns=$(grep -E "SimulatedSdk|SimulatedStore|EmbeddedRewardServer|RewardServer::|ScriptDriver" \
    "$out/native-symbols.txt" | head -n 5 || true)
  [ -z "$standIns" ] || fail "native: libmain.so holds desktop stand-ins: $standIns"
  if grep -q "/usr/share/" "$out/native-strings.txt"; then
    fail "native: libmain.so names a Debian path: $(grep /usr/share/ "$out/native-strings.txt" | head -n 3)"
  fi
  nm -D --defined-only "$library" >"$out/native-exports.txt"
  grep -q " Java_com_vantro_tapstack_NativeSdkLink_offer$" "$out/native-exports.txt" ||
    fail "native: libmain.so does not export the bridge's natives"
  echo "   libmain.so built: $(du -h "$library" | cut -f1)"
}

check_java() {
  echo "== java: the app's classes with javac against stand-ins of the platform's"
  local classes=$out/java-classes
  rm -rf "$classes"
  mkdir -p "$classes"
  javac -Xlint:all -Werror -d "$classes" $(find android/package-check/java-stubs -name '*.java') \
    $(find android/app/src/main/java -name '*.java') 2>"$out/java.log" ||
    { cat "$out/java.log" >&2; fail "java: the app's classes do not compile"; }
  echo "   $(find android/app/src/main/java -name '*.java' | wc -l) classes compiled"
}

check_package() {
  echo "== package: a signed APK with aapt, zipalign and apksigner"
  local work=$out/package
  rm -rf "$work"
  mkdir -p "$work/assets"
  [ -f "$font" ] || fail "package: no font at $font"
  # As the Gradle build packs them: the resources folder with the font in resources/Fonts.
  cp -r resources "$work/assets/resources"
  install -D -m 644 "$font" "$work/assets/resources/Fonts/wqy-microhei.ttc"
  # aapt resolves the manifest's android: attributes and theme against the platform's
  # resources; without the SDK's android.jar a small stand-in of the few the app uses serves.
  aapt package -f -x -M android/package-check/framework/AndroidManifest.xml \
    -S android/package-check/framework/res -F "$work/framework.apk" >/dev/null
  local version_name version_code
  version_name=$(sed -n "s/^tapstack.versionName=//p" android/gradle.properties)
  version_code=$(sed -n "s/^tapstack.versionCode=//p" android/gradle.properties)
  # The package name goes into the manifest as Gradle's manifest merger puts it there (from the
  # module's namespace), and so do the version and the SDK levels.
  sed 's|^<manifest |<manifest package="com.vantro.tapstack" |' \
    android/app/src/main/AndroidManifest.xml >"$work/AndroidManifest.xml"
  aapt package -f -M "$work/AndroidManifest.xml" -S android/app/src/main/res \
    -A "$work/assets" -I "$work/framework.apk" --min-sdk-version 21 --target-sdk-version 34 \
    --version-code "$version_code" --version-name "$version_name" -0 ttc \
    -F "$work/unsigned.apk"
  zipalign -f -p 4 "$work/unsigned.apk" "$work/aligned.apk"
  # A throwaway key: the check is of the signing step, not of the release key.
  keytool -genkeypair -keystore "$work/check.jks" -storepass checkpass -keypass checkpass \
    -alias check -keyalg RSA -keysize 2048 -validity 2 -dname CN=check >/dev/null 2>&1
  apksigner sign --ks "$work/check.jks" --ks-pass pass:checkpass --ks-key-alias check \
    --out "$work/tapstack.apk" "$work/aligned.apk"
  apksigner verify --verbose "$work/tapstack.apk" >"$work/verify.txt" ||
    fail "package: apksigner verify failed"
  zipalign -c -p 4 "$work/tapstack.apk" || fail "package: the APK is not aligned"
  aapt dump badging "$work/tapstack.apk" >"$work/badging.txt" 2>&1 ||
    fail "package: aapt dump badging failed: $(cat "$work/badging.txt")"
  local expected=(
    "package: name='com.vantro.tapstack' versionCode='$version_code' versionName='$version_name'"
    "sdkVersion:'21'"
    "targetSdkVersion:'34'"
    "application-label:'Tapstack'"
    "launchable-activity: name='com.vantro.tapstack.TapstackActivity'"
    "uses-permission: name='android.permission.INTERNET'"
    "application-icon-480:'res/mipmap-xxhdpi-v4/ic_launcher.png'"
  )
  for line in "${expected[@]}"; do
    grep -qF "$line" "$work/badging.txt" || fail "package: badging lacks \"$line\" (see $work/badging.txt)"
  done
  local listing
  listing=$(aapt list "$work/tapstack.apk")
  for entry in assets/resources/Levels/1.json assets/resources/game_configuration.json \
    assets/resources/VanTroJSON/StringKey_Android.json assets/resources/Fonts/wqy-microhei.ttc \
    assets/resources/Settings/build_settings.json res/mipmap-xxxhdpi-v4/ic_launcher.png; do
    grep -qxF "$entry" <<<"$listing" || fail "package: the APK lacks $entry"
  done
  grep -q "Verified using v2 scheme (APK Signature Scheme v2): true" "$work/verify.txt" ||
    fail "package: not signed with the v2 scheme"
  echo "   $(du -h "$work/tapstack.apk" | cut -f1) APK, $(grep -c . <<<"$listing") entries, verified"
}

checks=("$@")
[ ${#checks[@]} -gt 0 ] || checks=(compile native java package)
for check in "${checks[@]}"; do
  case $check in
    compile | native | java | package) "check_$check" ;;
    *) fail "unknown check \"$check\" (compile, native, java, package)" ;;
  esac
done
echo "android-checks: ${checks[*]} passed"
