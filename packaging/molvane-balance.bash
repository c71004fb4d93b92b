# bash completion for molvane-balance: its options, the forms after --format
# and --worksheet-format, and a file after --batch, --worksheet and
# --output-prefix.
_molvane_balance() {
  local cur prev
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  case $prev in
    --batch | --worksheet | --output-prefix)
      COMPREPLY=($(compgen -f -- "$cur"))
      compopt -o filenames 2>/dev/null
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W 'text unicode html latex mathml' -- "$cur"))
      return
      ;;
    --worksheet-format)
      COMPREPLY=($(compgen -W 'html latex' -- "$cur"))
      return
      ;;
    --title | --shuffle)
      return
      ;;
  esac
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    # After -- every word is a species: nothing to complete.
    [[ $word == -- ]] && return
  done
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--acidic --basic --analysis --batch --json --format --steps --every
      --worksheet --worksheet-format --output-prefix --title --shuffle --help --version --' \
      -- "$cur"))
  fi
}
complete -F _molvane_balance molvane-balance
