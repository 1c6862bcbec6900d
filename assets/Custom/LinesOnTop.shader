@include Custom/Lines
@depth off
