-- The day's puzzle without time limits: like an untimed stage round, its answers are priced without
-- the speed bonus. A start of its own, as for stage rounds, so that start_daily_round keeps its one
-- signature; marking the round untimed can only take a bonus away.

create function public.start_untimed_daily_round(p_date text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_round jsonb := public.start_daily_round(p_date);
begin
  update public.attempts set untimed = true
   where id = (v_round ->> 'attempt_id')::uuid and player = v_player;
  return v_round;
end
$$;

revoke execute on function public.start_untimed_daily_round(text) from public, anon;
grant execute on function public.start_untimed_daily_round(text) to authenticated;
