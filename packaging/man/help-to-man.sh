#!/usr/bin/env bash
# Writes a program's manual page from its own --help, in English or in Czech (the program
# speaks the language of the locale it runs under).
# Usage: help-to-man.sh PROGRAM LANGUAGE SUMMARY VERSION DATE SEE_ALSO OUTPUT
#   LANGUAGE  en or cs
#   SUMMARY   the page's one-line description of the program
#   SEE_ALSO  the related pages, in man markup
#
# The help is read as: a first line "Usage: NAME ARGUMENTS" (the first word in the program's
# language), paragraphs, lists of "  TERM  text" items whose text may run on in lines indented
# deeper, and headings (a line of their own ending in a colon), each opening a section.
set -euo pipefail

program=$1 language=$2 summary=$3 version=$4 date=$5 see_also=$6 output=$7
# Upper case of Czech headings needs a UTF-8 locale; C.UTF-8 is always there.
export LC_ALL=C.UTF-8
case $language in
    en) locale=C.UTF-8 manual="User Commands" hyphenation=
        name=NAME synopsis=SYNOPSIS description=DESCRIPTION options=OPTIONS related="SEE ALSO" ;;
    # groff hyphenates by English rules only, which would break Czech words wrongly
    cs) locale=cs_CZ.UTF-8 manual="Uživatelské příkazy" hyphenation=.nh
        name=NÁZEV synopsis=POUŽITÍ description=POPIS options=PŘEPÍNAČE related="VIZ TAKÉ" ;;
    *) echo "help-to-man: no language $language; it is en or cs" >&2; exit 2 ;;
esac

help=$(LC_ALL=$locale LANG=$locale QT_QPA_PLATFORM=offscreen "$program" --help)

# Text as man markup: backslashes and hyphens escaped, U+00A0 kept as a space no line breaks
# at, program names and paths never hyphenated, no line taken for a request.
roff() {
    local text=${1//\\/\\e}
    text=${text//-/\\-}
    text=${text//$'\u00a0'/\\~}
    text=$(sed -E 's/(^|[ („"])([^ ]*(seedquiz|\/)[^ ]*)/\1\\%\2/g' <<<"$text")
    [[ $text == [.\']* ]] && text="\\&$text"
    printf '%s\n' "$text"
}
# A list item's term: its first word in bold (an option, a status), the rest in italics.
term() {
    local -a words
    read -ra words <<<"$1"
    local markup="\\fB$(roff "${words[0]}")\\fR" word
    for word in "${words[@]:1}"; do markup+=" \\fI$(roff "$word")\\fR"; done
    printf '%s\n' "$markup"
}

mapfile -t lines <<<"$help"
usage='^[^ :]+: ([^ ]+)(.*)$'
if [[ ! ${lines[0]} =~ $usage ]] || [[ ${BASH_REMATCH[1]} != "$(basename "$program")" ]]; then
    echo "help-to-man: $program --help does not begin with its usage line: ${lines[0]}" >&2
    exit 1
fi
command=${BASH_REMATCH[1]} arguments=${BASH_REMATCH[2]# }
# further ways to call it, each on a line of its own under the first
more=() rest=1
while [[ ${lines[rest]:-} =~ ^\ +([^ ]+)\ (.*)$ ]] && [[ ${BASH_REMATCH[1]} == "$command" ]]; do
    more+=("${BASH_REMATCH[2]}")
    rest=$((rest + 1))
done

{
    echo ".\\\" Made from the output of $command --help by help-to-man.sh."
    echo ".TH ${command^^} 1 $date \"seedquiz $version\" \"$manual\""
    [[ -z $hyphenation ]] || echo "$hyphenation"
    echo ".SH $name"
    echo "${command//-/\\-} \\- $(roff "$summary")"
    echo ".SH $synopsis"
    echo "\\fB$(roff "$command")\\fR $(roff "$arguments")"
    for call in "${more[@]}"; do
        echo ".br"
        echo "\\fB$(roff "$command")\\fR $(roff "$call")"
    done
    echo ".SH $description"

    # fresh: nothing written yet in the section, so a paragraph needs no break of its own
    section=description item_indent=-1 gap=false fresh=true
    item='^( +)(([^ ]| [^ ])+)( {2,}(.*))?$'
    for line in "${lines[@]:rest}"; do
        if [[ -z ${line// /} ]]; then
            gap=true
        elif [[ $line =~ $item ]] && { $gap || ((item_indent < 0)) ||
                                        ((${#BASH_REMATCH[1]} <= item_indent)); }; then
            if [[ $section == description ]]; then
                echo ".SH $options"
                section=options
            fi
            item_indent=${#BASH_REMATCH[1]} text=${BASH_REMATCH[5]}
            echo ".TP"
            term "${BASH_REMATCH[2]}"
            [[ -z $text ]] || roff "$text"
            gap=false fresh=false
        elif [[ $line == " "* ]] && ((item_indent >= 0)); then
            roff "${line#"${line%%[! ]*}"}"
        elif $gap && [[ $line == *: ]]; then
            heading=${line%:}
            echo ".SH ${heading^^}"
            section=$heading item_indent=-1 gap=false fresh=true
        else
            if ! $fresh && { $gap || ((item_indent >= 0)); }; then echo ".PP"; fi
            item_indent=-1 gap=false fresh=false
            roff "${line#"${line%%[! ]*}"}"
        fi
    done

    echo ".SH $related"
    echo "$see_also"
} >"$output"
