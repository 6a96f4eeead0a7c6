#!/usr/bin/env bash
# Signs Windows programs, installers and MSIs in place (Authenticode, SHA-256) with osslsigncode:
#   SEEDQUIZ_SIGN_PKCS12    the certificate with its key, a PKCS#12 (.pfx) file
#   SEEDQUIZ_SIGN_PASSWORD  its password, handed over in a file only this user can read, so it
#                           is on no command line that ps shows
#   SEEDQUIZ_SIGN_TIMESTAMP a time-stamping server's URL (RFC 3161), optional: with it the
#                           signature stays valid after the certificate expires
# Usage: scripts/windows-sign.sh FILE...
set -euo pipefail
# shellcheck source=scripts/windows-common.sh
source "$(dirname "${BASH_SOURCE[0]}")/windows-common.sh"
: "${SEEDQUIZ_SIGN_PKCS12:?names no certificate}"
[[ -r $SEEDQUIZ_SIGN_PKCS12 ]] || { say "cannot read the certificate $SEEDQUIZ_SIGN_PKCS12" && exit 1; }
secret=$(mktemp)
trap 'rm -f "$secret" "$secret.signed"' EXIT
printf '%s' "${SEEDQUIZ_SIGN_PASSWORD:-}" >"$secret"
timestamp=()
[[ -n ${SEEDQUIZ_SIGN_TIMESTAMP:-} ]] && timestamp=(-ts "$SEEDQUIZ_SIGN_TIMESTAMP")
for file; do
    osslsigncode sign -pkcs12 "$SEEDQUIZ_SIGN_PKCS12" -readpass "$secret" -h sha256 \
        -n seedquiz "${timestamp[@]}" -in "$file" -out "$secret.signed" >/dev/null
    mv "$secret.signed" "$file"
done
